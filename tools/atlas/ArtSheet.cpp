// lopkin_art_sheet OUT.png [WIDTH HEIGHT]: the art style's sample sheet, a
// small scene of the sample sprites drawn by the engine's screenshot path.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kGroundColumns = 16;
constexpr int kGroundRows = 3;

eng::SpriteRenderer* place(eng::Scene& s, const char* sprite, eng::Vec2 at, float scale = 1, int order = 0,
                           const char* layer = "Default") {
    eng::GameObject* g = s.createObject(sprite);
    g->transform().setPosition({at.x, at.y, 0});
    g->transform().setLocalScale({scale, std::abs(scale), 1});
    auto* r = g->addComponent<eng::SpriteRenderer>();
    r->sprite.name = sprite;
    r->sortingOrder = order;
    r->sortingLayer = layer;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: lopkin_art_sheet OUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    int w = argc == 4 ? std::atoi(argv[2]) : 1280, h = argc == 4 ? std::atoi(argv[3]) : 720;
    if (!eng::atlas().loadIndex()) return 1;

    eng::Engine engine;
    auto scene = std::make_unique<eng::Scene>("ArtSample");
    eng::Scene& s = *scene;

    eng::GameObject* cam = s.createObject("Main Camera");
    cam->transform().setPosition({0, 2.4f, 0});
    cam->addComponent<eng::Camera>()->orthographicSize = 3.6f;  // 100 pixels a unit at 720 high

    // The sky stays with the camera (placed relative to it) and fills the view.
    auto* sky = place(s, "sky", {0, 0}, 1, -10, "Background");
    sky->parallax = 0;
    sky->drawSize = {16, 7.4f};
    // Far to near: far hills, hill, clouds, palms and bushes, ground, pickups.
    place(s, "hill-far", {2.6f, -0.3f}, 1, -3, "Background");
    place(s, "hill-far", {-6.0f, -0.3f}, -0.8f, -3, "Background");
    place(s, "hill", {-3.4f, -0.4f}, 1, -2, "Background");
    place(s, "cloud", {-4.2f, 5.0f}, 1, -1, "Background");
    place(s, "cloud", {3.4f, 4.4f}, 0.75f, -1, "Background");
    place(s, "cloud", {0.4f, 5.7f}, 0.5f, -1, "Background");
    place(s, "palm-tree", {-5.0f, -0.12f}, 1, -5);
    place(s, "palm-tree", {5.4f, -0.12f}, -0.85f, -5);
    place(s, "bush", {-3.6f, -0.1f}, 1, -4);
    place(s, "bush", {4.4f, -0.1f}, -0.7f, -4);

    eng::GameObject* ground = s.createObject("Ground");
    auto* tiles = ground->addComponent<eng::Tilemap>();
    tiles->width = kGroundColumns;
    tiles->height = kGroundRows;
    tiles->origin = {-kGroundColumns / 2.0f, 0};
    for (int row = 0; row < kGroundRows; ++row)
        for (int col = 0; col < kGroundColumns; ++col) {
            // Two variants, mixed, so the eye finds no grid.
            bool other = (col * 7 + row * 3) % 5 < 2;
            tiles->tiles.push_back(std::string(row == 0 ? "ground-top" : "ground-fill") + (other ? "-2" : ""));
        }

    for (int i = 0; i < 5; ++i) {
        float x = -1.6f + 0.8f * i;
        place(s, "carrot", {x, 0.9f + 0.25f * (2 - std::abs(i - 2)) * 0.8f}, 1, 5);
    }
    place(s, "heart", {2.8f, 1.5f}, 1, 5);
    place(s, "heart", {3.5f, 1.5f}, 1, 5);

    engine.setScene(std::move(scene));
    if (!eng::writeScreenshot(engine, argv[1], w, h)) return 1;
    std::printf("wrote %s\n", argv[1]);
    return 0;
}

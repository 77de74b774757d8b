#pragma once
// A scene drawn headless: an atlas of flat test sprites made in code, a
// camera at the origin, and the picture read back from the written PNG.
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/Fixture.h"

namespace test {

// Sprites are 16 pixels at 16 pixels a unit: one world unit square; "disc"
// is a two-unit circle, "halves" is green on its left and yellow on its right.
constexpr int kSpritePixels = 16;

inline void fillRect(SDL_Surface* s, int x, int y, int w, int h, Uint32 argb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, argb);
}

inline void makeTestAtlas() {
    eng::Atlas& a = eng::atlas();
    a.clear();
    std::vector<eng::AtlasSprite> sprites;
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(page, nullptr, 0);
    // Each flat sprite sits in a 20-pixel slot so filtering never mixes two.
    struct Flat {
        const char* name;
        Uint32 left, right;
    };
    const Flat flats[] = {{"red", 0xFFFF0000, 0xFFFF0000},
                          {"blue", 0xFF0000FF, 0xFF0000FF},
                          {"black", 0xFF000000, 0xFF000000},
                          {"halves", 0xFF00FF00, 0xFFFFFF00},
                          {"Transparent", 0, 0}};
    int x = 2;
    for (const Flat& f : flats) {
        fillRect(page, x, 2, kSpritePixels / 2, kSpritePixels, f.left);
        fillRect(page, x + kSpritePixels / 2, 2, kSpritePixels / 2, kSpritePixels, f.right);
        eng::AtlasSprite s;
        s.name = f.name;
        s.x = x;
        s.y = 2;
        s.w = s.h = kSpritePixels;
        s.pixelsPerUnit = kSpritePixels;
        x += 20;
        sprites.push_back(s);
    }
    // "halves" turned: its pixels, drawn mirrored (yellow on the left).
    eng::AtlasSprite turned = sprites[3];
    turned.name = "halves-turned";
    turned.mirrored = true;
    sprites.push_back(turned);
    // The disc: 32 pixels across, opaque inside its radius.
    auto* px = static_cast<Uint32*>(page->pixels);
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) {
            float dx = i + 0.5f - 16, dy = j + 0.5f - 16;
            if (dx * dx + dy * dy <= 15.5f * 15.5f) px[(24 + j) * (page->pitch / 4) + 2 + i] = 0xFFFFFFFF;
        }
    eng::AtlasSprite disc;
    disc.name = "disc";
    disc.x = 2;
    disc.y = 24;
    disc.w = disc.h = 32;
    disc.pixelsPerUnit = kSpritePixels;
    sprites.push_back(disc);

    a.addPage(page);
    for (auto& s : sprites) a.add(s);
}

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        makeTestAtlas();
        camera = scene().createObject("Main Camera");
        cam = camera->addComponent<eng::Camera>();
        scene().activate(camera);
    }
    ~RenderTest() override {
        eng::atlas().clear();
        if (picture) SDL_FreeSurface(picture);
        if (gpu) SDL_DestroyRenderer(gpu);
        if (window) SDL_DestroyWindow(window);
        if (window || gpu) SDL_VideoQuit();
    }

    eng::SpriteRenderer* sprite(const std::string& name, const std::string& spriteName, eng::Vec2 at, int order = 0,
                                const std::string& layer = "Default") {
        auto* g = scene().createObject(name);
        g->transform().setPosition({at.x, at.y, 0});
        auto* r = g->addComponent<eng::SpriteRenderer>();
        r->sprite.name = spriteName;
        r->sortingOrder = order;
        r->sortingLayer = layer;
        scene().activate(g);
        return r;
    }

    // The death screen's iris: a red hero at (1, 0) under a black cover that
    // a disc mask opens around him, and a blue badge at (-4, 3) drawn after
    // the masked cover. Returns the iris.
    eng::GameObject* irisOverHero() {
        sprite("Hero", "red", {1, 0});
        auto* cover = sprite("BlackOut", "black", {0, 0}, 10, "Overlay");
        cover->drawSize = {40, 40};
        cover->setMask(eng::MaskInteraction::VisibleOutsideMask);
        auto* iris = scene().createObject("Iris");
        iris->transform().setPosition({1, 0, 0});
        iris->addComponent<eng::SpriteMask>()->sprite.name = "disc";
        scene().activate(iris);
        sprite("Badge", "blue", {-4, 3}, 20, "Overlay");
        return iris;
    }

    // The rabbit's light: a small blue patch, 2 units square at (3, 1), seen
    // only inside a disc at (4, 1) (the mask layers cover the patch alone),
    // and a red sprite at (-3, -2) drawn after it, far from it.
    void maskedPatch() {
        auto* patch = sprite("Patch", "blue", {3, 1});
        patch->drawSize = {2, 2};
        patch->setMask(eng::MaskInteraction::VisibleInsideMask);
        auto* light = scene().createObject("Light");
        light->transform().setPosition({4, 1, 0});
        light->addComponent<eng::SpriteMask>()->sprite.name = "disc";
        scene().activate(light);
        sprite("After", "red", {-3, -2}, 5);
    }

    // Draws the scene at w×h and reads the picture back.
    void shoot(int w = 400, int h = 300) {
        std::string path = (std::filesystem::temp_directory_path() /
                            ("lopkin-render-" + std::to_string(::getpid()) + ".png"))
                               .string();
        ASSERT_TRUE(eng::writeScreenshot(engine, path, w, h));
        SDL_Surface* raw = IMG_Load(path.c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        if (picture) SDL_FreeSurface(picture);
        picture = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        std::filesystem::remove(path);
        view = cam->view(eng::fitViewport(w, h));
    }

    // Draws the scene in a window with the platform's accelerated renderer
    // and reads the window back; false (after a note) when there is none.
    bool shootWindow(int w = 400, int h = 300) {
        if (!window) {
            if (SDL_VideoInit("offscreen") != 0) return false;
            window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
            gpu = window ? eng::createWindowRenderer(window, false) : nullptr;
            SDL_RendererInfo info{};
            if (!gpu || SDL_GetRendererInfo(gpu, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return false;
        }
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(gpu, &ow, &oh);
        eng::Viewport port = eng::fitViewport(ow, oh);
        {
            eng::Renderer renderer(gpu);
            renderer.drawWorld(engine.scene(), port);
            masksOnGpu = renderer.stats().masksOnGpu;
            if (picture) SDL_FreeSurface(picture);
            picture = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_RenderReadPixels(gpu, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch);
        }
        view = cam->view(port);
        return true;
    }

    Uint32 pixelAt(int x, int y) const {
        return static_cast<const Uint32*>(picture->pixels)[y * (picture->pitch / 4) + x] & 0xFFFFFF;
    }
    // The colour at a world point, as 0xRRGGBB.
    Uint32 at(eng::Vec2 world) const {
        eng::Vec2 p = view.worldToScreen(world);
        return pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    eng::GameObject* camera = nullptr;
    eng::Camera* cam = nullptr;
    SDL_Surface* picture = nullptr;
    eng::CameraView view;
    SDL_Window* window = nullptr;
    SDL_Renderer* gpu = nullptr;
    bool masksOnGpu = false;
};

constexpr Uint32 kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0x000000, kGreen = 0x00FF00, kYellow = 0xFFFF00;
inline Uint32 sky() {
    auto ch = [](float v) { return static_cast<Uint32>(std::lround(v * 255)); };
    return ch(eng::kDefaultBackground.r) << 16 | ch(eng::kDefaultBackground.g) << 8 | ch(eng::kDefaultBackground.b);
}

}  // namespace test

#pragma once
// Draws a scene's world through its main camera: sprite renderers and
// tilemaps ordered by sorting layer ("Background", "Default", "Foreground",
// "Overlay") then sorting order, with parallax, tiling and sprite masks.
// The UI is drawn on top of it by the caller (ui/Ui.h: drawUi).
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MaskCompositor.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Object.h"

struct SDL_Renderer;

namespace eng {

class Scene;
class SpriteRenderer;
class Tilemap;
struct AtlasSprite;

// The sorting layer's place in the drawing order; unknown names draw as
// "Default".
int sortingLayerIndex(const std::string& name);
// "" for a sorting layer's name, else what is wrong with it (for the checks
// of level data, where an unknown name is an error).
std::string checkSortingLayer(const std::string& name);

class Renderer {
public:
    // Draws with r, which the caller owns and destroys after this.
    explicit Renderer(SDL_Renderer* r);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The world into the viewport (letterbox bars stay black).
    void drawWorld(Scene& scene, const Viewport& port);
    // The device lost its textures: upload again before the next frame.
    void deviceReset();

    struct Stats {
        int sprites = 0;    // quads drawn
        int drawCalls = 0;
        int maskRuns = 0;
        bool masksOnGpu = false;  // cut by blend modes, not on the CPU
    };
    const Stats& stats() const { return stats_; }
    SDL_Renderer* sdl() const { return r_; }

private:
    struct Item {
        int layer;
        int order;
        const SpriteRenderer* sprite;
        const Tilemap* tiles;
        MaskInteraction mask;
    };
    void gather(Scene& scene);
    int layerOf(const std::string& name, const GameObject* owner);
    void drawItem(const Item& item, const CameraView& view);
    void drawSprite(const SpriteRenderer& r, const CameraView& view);
    void drawTilemap(const Tilemap& t, const CameraView& view);
    bool drawMasks(Scene& scene, const CameraView& view);
    // A rectangle of local space (x0,y0)-(x1,y1) under an object's matrix;
    // skipped when it lies outside the picture.
    void emit(const AtlasSprite& s, const Transform::Matrix& m, Vec2 shift, float x0, float y0, float x1, float y1,
              float u0, float v0, float u1, float v1, SDL_Color c, const CameraView& view);
    const AtlasSprite* lookUp(const std::string& name);

    SDL_Renderer* r_;
    SpriteBatch batch_;
    MaskCompositor masks_;
    std::vector<Item> items_;
    std::unordered_set<std::string> warned_;
    SDL_Rect clip_{};
    Stats stats_;
};

}  // namespace eng

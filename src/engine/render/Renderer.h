#pragma once
// Draws a scene's world through its main camera: sprite renderers and
// tilemaps ordered by sorting layer ("Background", "Default", "Foreground",
// "Overlay") then sorting order, with parallax, tiling and sprite masks.
// The UI is drawn on top of it by the caller (ui/Ui.h: drawUi).
//
// Each pixel is painted as few times as the picture allows: the quads of a
// frame are gathered first, then walked from the front, and whatever lies
// wholly behind opaque pixels drawn later is left out; an opaque quad that
// is partly hidden is drawn only where it shows, without blending, and the
// camera's background colour only fills what nothing opaque covers.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MaskCompositor.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Object.h"

struct SDL_Renderer;
struct SDL_Window;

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

// A renderer for w: the accelerated one (synced to the display when vsync),
// else whatever SDL has. Desktop OpenGL draws through its fixed pipeline:
// tinted, blended textured quads are all the game draws, and a software GL
// then builds no shaders, which held some 8 MB (the environment's
// SDL_RENDER_OPENGL_SHADERS still decides when set).
SDL_Renderer* createWindowRenderer(SDL_Window* w, bool vsync);

// SDL's OpenGL renderer turns texturing off when it makes or fills a
// texture, unnoted, so that on the fixed pipeline the next textured quads
// come out in their flat colour; an empty untextured rectangle at the start
// of each run of drawing commands makes it turn texturing on again.
void syncTexturing(SDL_Renderer* r);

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
    // Off: every quad is drawn whole, with blending, over a cleared picture
    // (the plain way, which the tests hold the picture to).
    void setSkipHidden(bool on) { skipHidden_ = on; }

    struct Stats {
        int sprites = 0;    // quads drawn
        int hidden = 0;     // quads left out, wholly behind opaque ones
        int drawCalls = 0;
        int maskRuns = 0;
        bool masksOnGpu = false;  // cut by blend modes, not on the CPU
        int scaledCopies = 0;     // sprites kept scaled (software renderer)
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
    // One textured quad of the frame, in target pixels.
    struct Quad {
        SDL_Texture* texture;
        SDL_FPoint corners[4];  // bottom-left, bottom-right, top-right, top-left
        float u0, v0, u1, v1;
        SDL_Color color;
        bool opaque;       // every pixel it paints is opaque
        bool aligned;      // its edges run along the screen's
        SDL_Rect bounds;   // whole pixels it may touch
        SDL_Rect hides;    // whole pixels it surely paints opaque (empty: none)
        int run;           // its mask run, or -1
        int firstPart, partCount;  // drawn only in these parts (count -1: whole; 0: not at all)
    };
    struct MaskRun {
        size_t begin, end;  // quads
        MaskInteraction mask;
    };
    void gather(Scene& scene);
    int layerOf(const std::string& name, const GameObject* owner);
    void emitItem(const Item& item, const CameraView& view);
    void emitSprite(const SpriteRenderer& r, const CameraView& view);
    void emitTilemap(const Tilemap& t, const CameraView& view);
    bool drawMasks(Scene& scene, const CameraView& view);
    // Batch drawing into (or back out of) the mask layers, which cover only the mask area.
    void intoLayer(bool on);
    // The part of a sprite's canvas placed on local space (x0,y0)-(x1,y1)
    // under an object's matrix, cut to the local rectangle cut (tiling);
    // skipped when it lies outside the picture.
    void emit(const AtlasSprite& s, const Transform::Matrix& m, Vec2 shift, float x0, float y0, float x1, float y1,
              const float (&cut)[4], SDL_Color c, const CameraView& view);
    void hideCovered();
    void submit(const Quad& q);
    void fillBackground(SDL_Color bg, const Viewport& port);
    const AtlasSprite* lookUp(const std::string& name);

    SDL_Renderer* r_;
    SpriteBatch batch_;
    MaskCompositor masks_;
    std::vector<Item> items_;
    std::vector<Quad> quads_;
    std::vector<MaskRun> runs_;
    std::vector<SDL_Rect> parts_;     // the shown parts of partly hidden quads
    std::vector<SDL_Rect> cover_;     // opaque rectangles in front, while walking back
    std::vector<SDL_Rect> pieces_, spare_;
    std::vector<SDL_Rect> backdrop_;  // where the background colour shows
    std::unordered_set<std::string> warned_;
    SDL_Rect clip_{};
    bool toMasks_ = false;  // emit straight into the batch (the mask layer)
    int run_ = -1;
    bool skipHidden_ = true;
    int framesWithoutMasks_ = 0;
    Stats stats_;
};

}  // namespace eng

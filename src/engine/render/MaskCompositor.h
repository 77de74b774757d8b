#pragma once
// Sprite masks. The scene's masks are drawn into a mask layer (their alpha
// is the union of their opaque pixels); each run of masked sprites is drawn
// into a sprite layer, which is then cut by the mask layer and laid onto
// the frame in its place in the drawing order.
//
// GPU renderers cut with custom blend modes; renderers without them (SDL's
// software renderer, used for headless pictures) cut the pixels on the CPU.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Viewport.h"

namespace eng {

class MaskCompositor {
public:
    explicit MaskCompositor(SDL_Renderer* r) : r_(r) {}
    ~MaskCompositor();
    MaskCompositor(const MaskCompositor&) = delete;
    MaskCompositor& operator=(const MaskCompositor&) = delete;

    // Layers for a frame of this viewport, cut and laid only over area (the
    // masked sprites' pixels) and no larger than it; false when the renderer cannot draw into
    // textures (masked sprites are then drawn unmasked).
    bool begin(const Viewport& port, const SDL_Rect& area);
    // The masks are drawn (normal blending) between these two.
    void beginMasks();
    void endMasks();
    // A run of masked sprites is drawn between these two.
    void beginRun();
    void endRun(MaskInteraction interaction);

    bool cutsOnGpu() const { return gpu_; }
    // The area of this frame's layers in picture pixels; drawing into a
    // layer is moved by its top-left (the layers are only the area's size).
    const SDL_Rect& area() const { return clip_; }

    // Frees the layers; begin() makes them again.
    void release();

private:
    void drawInto(SDL_Texture* target);
    SDL_Rect local() const { return {0, 0, clip_.w, clip_.h}; }  // the area inside the layers

    SDL_Renderer* r_;
    SDL_Texture* mask_ = nullptr;
    SDL_Texture* layer_ = nullptr;
    SDL_Texture* staging_ = nullptr;  // CPU path: the cut layer, uploaded
    int width_ = 0, height_ = 0;  // of the layers: the first area rounded up, or the picture
    bool gpu_ = false;
    bool failed_ = false;
    SDL_Rect clip_{};     // the area, in picture pixels
    SDL_Rect picture_{};  // the viewport's clip, put back after a layer is laid
    std::vector<uint32_t> maskPixels_, layerPixels_;
};

}  // namespace eng

#include "engine/render/MaskCompositor.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/PaintCounter.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

// Layers are made a little larger than the area, so one that moves and
// changes size by a few pixels a frame still fits.
constexpr int kLayerStep = 64;

int roundUp(int n) { return (n + kLayerStep - 1) / kLayerStep * kLayerStep; }

// Layers hold premultiplied colour: sprites drawn with normal blending onto
// a clear layer come out multiplied by their alpha.
SDL_BlendMode premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
// layer × mask alpha
SDL_BlendMode keepInside() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
// layer × (1 − mask alpha)
SDL_BlendMode cutOutInside() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Texture* makeTarget(SDL_Renderer* r, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

MaskCompositor::~MaskCompositor() { release(); }

void MaskCompositor::release() {
    for (SDL_Texture* t : {mask_, layer_, staging_})
        if (t) SDL_DestroyTexture(t);
    mask_ = layer_ = staging_ = nullptr;
    width_ = height_ = 0;
}

bool MaskCompositor::begin(const Viewport& port, const SDL_Rect& area) {
    if (failed_) return false;
    picture_ = {port.x, port.y, port.width, port.height};
    if (!SDL_IntersectRect(&picture_, &area, &clip_)) return false;
    if (mask_ && clip_.w <= width_ && clip_.h <= height_) return true;
    // Layers that must grow go straight to the picture's size: new layers
    // frame after frame (a cave coming into view) leave the driver's heap
    // far larger than any one pair.
    const bool grow = mask_ != nullptr;
    release();
    width_ = grow ? picture_.w : std::min(roundUp(clip_.w), picture_.w);
    height_ = grow ? picture_.h : std::min(roundUp(clip_.h), picture_.h);
    mask_ = makeTarget(r_, width_, height_);
    layer_ = makeTarget(r_, width_, height_);
    if (!mask_ || !layer_) {
        std::fprintf(stderr, "sprite masks are off: no drawing into textures (%s)\n", SDL_GetError());
        release();
        failed_ = true;
        return false;
    }
    gpu_ = SDL_SetTextureBlendMode(mask_, cutOutInside()) == 0 && SDL_SetTextureBlendMode(layer_, premultiplied()) == 0;
    if (!gpu_) {
        staging_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
        if (!staging_) {
            std::fprintf(stderr, "sprite masks are off: %s\n", SDL_GetError());
            release();
            failed_ = true;
            return false;
        }
        SDL_SetTextureBlendMode(staging_, SDL_BLENDMODE_BLEND);
    }
    return true;
}

void MaskCompositor::drawInto(SDL_Texture* target) {
    SDL_SetRenderTarget(r_, target);
    syncTexturing(r_);
    if (!target) {
        SDL_RenderSetClipRect(r_, &picture_);
        return;
    }
    // Only the area is ever laid on the frame.
    const SDL_Rect inLayer = local();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderFillRect(r_, &inLayer);
    PaintCounter::add(static_cast<double>(clip_.w) * clip_.h);
    SDL_RenderSetClipRect(r_, &inLayer);
}

void MaskCompositor::beginMasks() { drawInto(mask_); }

void MaskCompositor::endMasks() {
    if (!gpu_) {
        maskPixels_.resize(static_cast<size_t>(clip_.w) * static_cast<size_t>(clip_.h));
        const SDL_Rect inLayer = local();
        SDL_RenderReadPixels(r_, &inLayer, SDL_PIXELFORMAT_ARGB8888, maskPixels_.data(), clip_.w * 4);
    }
    drawInto(nullptr);
}

void MaskCompositor::beginRun() { drawInto(layer_); }

void MaskCompositor::endRun(MaskInteraction interaction) {
    bool inside = interaction == MaskInteraction::VisibleInsideMask;
    const SDL_Rect inLayer = local();
    if (gpu_) {
        SDL_SetTextureBlendMode(mask_, inside ? keepInside() : cutOutInside());
        SDL_RenderCopy(r_, mask_, &inLayer, &inLayer);
        drawInto(nullptr);
        SDL_RenderCopy(r_, layer_, &inLayer, &clip_);
        PaintCounter::add(2.0 * clip_.w * clip_.h);
        return;
    }
    layerPixels_.resize(maskPixels_.size());
    SDL_RenderReadPixels(r_, &inLayer, SDL_PIXELFORMAT_ARGB8888, layerPixels_.data(), clip_.w * 4);
    for (size_t i = 0; i < layerPixels_.size(); ++i) {
        uint32_t p = layerPixels_[i];
        uint32_t a = p >> 24;
        if (a == 0) continue;
        uint32_t m = maskPixels_[i] >> 24;
        uint32_t keep = inside ? m : 255 - m;
        // Back to straight alpha for the normal blend; the mask only scales alpha.
        auto straight = [a](uint32_t c) { return c * 255 / a > 255 ? 255u : c * 255 / a; };
        uint32_t r = straight((p >> 16) & 0xFF), g = straight((p >> 8) & 0xFF), b = straight(p & 0xFF);
        layerPixels_[i] = ((a * keep / 255) << 24) | (r << 16) | (g << 8) | b;
    }
    SDL_UpdateTexture(staging_, &inLayer, layerPixels_.data(), clip_.w * 4);
    drawInto(nullptr);
    SDL_RenderCopy(r_, staging_, &inLayer, &clip_);
    PaintCounter::addRect(clip_, clip_);
}

}  // namespace eng

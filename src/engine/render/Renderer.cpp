#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/Atlas.h"
#include "engine/render/PaintCounter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

const char* const kSortingLayers[] = {"Background", "Default", "Foreground", "Overlay"};
constexpr int kDefaultLayer = 1;
// Tiles may be drawn taller than their cell (grass tufts above the ground);
// cells this far outside the view are still drawn.
constexpr int kTileMargin = 2;
// A tiled sprite never turns into more quads than this.
constexpr int kMaxTiles = 65536;

SDL_Color toSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(clampf(v, 0, 1) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace

int sortingLayerIndex(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kSortingLayers[i]) return i;
    return kDefaultLayer;
}

Renderer::Renderer(SDL_Renderer* r) : r_(r), batch_(r), masks_(r) {}

Renderer::~Renderer() {
    if (atlas().renderer() == r_) atlas().releaseTextures();
}

void Renderer::deviceReset() {
    if (atlas().renderer() == r_) atlas().releaseTextures();
    masks_.release();
}

void Renderer::drawWorld(Scene& scene, const Viewport& port) {
    stats_ = {};
    batch_.resetStats();
    // The game's own atlas is read on the first frame; tests make theirs.
    static bool indexTried = false;
    if (atlas().empty() && !indexTried) {
        indexTried = true;
        atlas().loadIndex();
    }
    if (atlas().renderer() != r_) atlas().upload(r_);

    Camera* cam = Camera::main(scene);
    CameraView view = cam ? cam->view(port) : defaultView(port);
    SDL_Color bg = toSdl(cam ? cam->backgroundColor : kDefaultBackground);

    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    PaintCounter::add(static_cast<double>(port.windowWidth) * port.windowHeight);
    clip_ = {port.x, port.y, port.width, port.height};
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(r_, &clip_);
    PaintCounter::addRect(clip_, clip_);
    SDL_RenderSetClipRect(r_, &clip_);
    batch_.setClip(clip_);

    gather(scene);
    bool masksReady = false, anyMask = false;
    for (size_t i = 0; i < items_.size();) {
        const Item& item = items_[i];
        if (item.mask == MaskInteraction::None) {
            drawItem(item, view);
            ++i;
            continue;
        }
        // A run of sprites with the same kind of masking is cut at once.
        size_t end = i;
        while (end < items_.size() && items_[end].mask == item.mask) ++end;
        if (!masksReady) {
            masksReady = true;
            batch_.flush();
            anyMask = masks_.begin(port) && drawMasks(scene, view);
        }
        if (anyMask) {
            batch_.flush();
            masks_.beginRun();
            for (size_t k = i; k < end; ++k) drawItem(items_[k], view);
            batch_.flush();
            masks_.endRun(item.mask);
            ++stats_.maskRuns;
            stats_.masksOnGpu = masks_.cutsOnGpu();
        } else if (item.mask == MaskInteraction::VisibleOutsideMask) {
            // Nothing masks them: all of them lies outside.
            for (size_t k = i; k < end; ++k) drawItem(items_[k], view);
        }
        i = end;
    }
    batch_.flush();
    SDL_RenderSetClipRect(r_, nullptr);
    stats_.drawCalls = batch_.drawCalls();
}

int Renderer::layerOf(const std::string& name, const GameObject* owner) {
    int i = sortingLayerIndex(name);
    if (i == kDefaultLayer && name != kSortingLayers[kDefaultLayer] && warned_.insert("layer:" + name).second)
        std::fprintf(stderr, "\"%s\": sorting layer \"%s\" is not Background, Default, Foreground or Overlay; drawn as Default\n",
                     owner->name().c_str(), name.c_str());
    return i;
}

void Renderer::gather(Scene& scene) {
    items_.clear();
    for (const SpriteRenderer* r : scene.list<SpriteRenderer>()) {
        if (r->sprite.empty()) continue;
        MaskInteraction m = r->mask();
        if (m != MaskInteraction::VisibleInsideMask && m != MaskInteraction::VisibleOutsideMask) m = MaskInteraction::None;
        items_.push_back({layerOf(r->sortingLayer, r->gameObject()), r->sortingOrder, r, nullptr, m});
    }
    for (const Tilemap* t : scene.list<Tilemap>())
        items_.push_back({layerOf(t->sortingLayer, t->gameObject()), t->sortingOrder, nullptr, t, MaskInteraction::None});
    // Stable: equal keys keep the order in which they were switched on.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
}

void Renderer::drawItem(const Item& item, const CameraView& view) {
    if (item.sprite) drawSprite(*item.sprite, view);
    else drawTilemap(*item.tiles, view);
}

const AtlasSprite* Renderer::lookUp(const std::string& name) {
    const AtlasSprite* s = atlas().find(name);
    if (!s && warned_.insert(name).second) std::fprintf(stderr, "sprite \"%s\" is not in the atlas\n", name.c_str());
    return s && s->texture ? s : nullptr;
}

void Renderer::emit(const AtlasSprite& s, const Transform::Matrix& m, Vec2 shift, float x0, float y0, float x1,
                    float y1, float u0, float v0, float u1, float v1, SDL_Color c, const CameraView& view) {
    const float lx[4] = {x0, x1, x1, x0}, ly[4] = {y0, y0, y1, y1};
    SDL_FPoint p[4];
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Vec2 w{m.a * lx[i] + m.c * ly[i] + m.tx + shift.x, m.b * lx[i] + m.d * ly[i] + m.ty + shift.y};
        Vec2 sp = view.worldToScreen(w);
        p[i] = {sp.x, sp.y};
        minX = std::min(minX, sp.x);
        maxX = std::max(maxX, sp.x);
        minY = std::min(minY, sp.y);
        maxY = std::max(maxY, sp.y);
    }
    if (maxX < clip_.x || minX > clip_.x + clip_.w || maxY < clip_.y || minY > clip_.y + clip_.h) return;
    batch_.quad(s.texture, p, u0, v0, u1, v1, c, s.opaque);
    ++stats_.sprites;
}

void Renderer::drawSprite(const SpriteRenderer& r, const CameraView& view) {
    const AtlasSprite* s = lookUp(r.sprite.name);
    if (!s) return;
    Transform::Matrix m = r.gameObject()->transform().worldMatrix();
    // flipX/flipY mirror the sprite about its pivot, like a negative scale.
    if (r.flipX) {
        m.a = -m.a;
        m.b = -m.b;
    }
    if (r.flipY) {
        m.c = -m.c;
        m.d = -m.d;
    }
    Vec2 shift = view.center * (1 - r.parallax);
    Vec2 own = s->worldSize();
    Vec2 size{r.drawSize.x > 0 ? r.drawSize.x : own.x, r.drawSize.y > 0 ? r.drawSize.y : own.y};
    float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
    SDL_Color c = toSdl(r.color);
    if (!r.tiled) {
        emit(*s, m, shift, x0, y0, x0 + size.x, y0 + size.y, s->u0, s->v0, s->u1, s->v1, c, view);
        return;
    }
    // Whole copies from the bottom-left corner; the last row and column are cut.
    int nx = static_cast<int>(std::ceil(size.x / own.x - 1e-4f));
    int ny = static_cast<int>(std::ceil(size.y / own.y - 1e-4f));
    if (static_cast<long>(nx) * ny > kMaxTiles) {
        if (warned_.insert(r.gameObject()->name() + "/tiles").second)
            std::fprintf(stderr, "\"%s\": tiled sprite too large to draw\n", r.gameObject()->name().c_str());
        return;
    }
    for (int j = 0; j < ny; ++j) {
        float ty0 = y0 + j * own.y, ty1 = std::min(y0 + size.y, ty0 + own.y);
        float fv = (ty1 - ty0) / own.y;
        for (int i = 0; i < nx; ++i) {
            float tx0 = x0 + i * own.x, tx1 = std::min(x0 + size.x, tx0 + own.x);
            float fu = (tx1 - tx0) / own.x;
            emit(*s, m, shift, tx0, ty0, tx1, ty1, s->u0, s->v1 - (s->v1 - s->v0) * fv, s->u0 + (s->u1 - s->u0) * fu,
                 s->v1, c, view);
        }
    }
}

void Renderer::drawTilemap(const Tilemap& t, const CameraView& view) {
    if (t.width <= 0 || t.height <= 0 || t.cellSize.x <= 0 || t.cellSize.y <= 0) return;
    if (t.tiles.size() < static_cast<size_t>(t.width) * static_cast<size_t>(t.height)) return;
    Vec2 shift = view.center * (1 - t.parallax);
    Bounds seen = view.worldRect();
    seen.min -= shift;
    seen.max -= shift;
    auto cell = [](float v) { return static_cast<int>(std::floor(v)); };
    int col0 = std::max(0, cell((seen.min.x - t.origin.x) / t.cellSize.x) - kTileMargin);
    int col1 = std::min(t.width - 1, cell((seen.max.x - t.origin.x) / t.cellSize.x) + kTileMargin);
    int row0 = std::max(0, cell((t.origin.y - seen.max.y) / t.cellSize.y) - kTileMargin);
    int row1 = std::min(t.height - 1, cell((t.origin.y - seen.min.y) / t.cellSize.y) + kTileMargin);
    Transform::Matrix m;  // tiles are placed in world units
    SDL_Color c = toSdl(t.color);
    for (int row = row0; row <= row1; ++row) {
        float y = t.origin.y - (row + 1) * t.cellSize.y;
        for (int col = col0; col <= col1; ++col) {
            const std::string& name = t.tiles[static_cast<size_t>(row) * static_cast<size_t>(t.width) +
                                              static_cast<size_t>(col)];
            if (name.empty() || name == "Transparent") continue;
            const AtlasSprite* s = lookUp(name);
            if (!s) continue;
            // A tile spans its cell's width whatever its art's resolution,
            // standing on the cell's bottom edge; taller art rises above it.
            float x = t.origin.x + col * t.cellSize.x;
            float height = t.cellSize.y * static_cast<float>(s->h) / static_cast<float>(s->w);
            emit(*s, m, shift, x, y, x + t.cellSize.x, y + height, s->u0, s->v0, s->u1, s->v1, c, view);
        }
    }
}

bool Renderer::drawMasks(Scene& scene, const CameraView& view) {
    masks_.beginMasks();
    int drawn = 0;
    for (const SpriteMask* mask : scene.list<SpriteMask>()) {
        if (mask->sprite.empty()) continue;
        const AtlasSprite* s = lookUp(mask->sprite.name);
        if (!s) continue;
        Vec2 size = s->worldSize();
        float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
        emit(*s, mask->gameObject()->transform().worldMatrix(), {}, x0, y0, x0 + size.x, y0 + size.y, s->u0, s->v0,
             s->u1, s->v1, {255, 255, 255, 255}, view);
        ++drawn;
    }
    batch_.flush();
    masks_.endMasks();
    return drawn > 0;
}

}  // namespace eng

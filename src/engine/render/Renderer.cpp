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
// What shows of a partly hidden quad is cut into at most this many
// rectangles; past it the quad is drawn whole.
constexpr size_t kMostParts = 32;
// Opaque rectangles kept while walking back through a frame; past it the
// rest hide nothing (drawing more is never wrong).
constexpr size_t kMostCovers = 64;
// Pieces followed while cutting the covers out of a quad; past it the quad
// counts as showing whole.
constexpr size_t kMostPieces = 64;
// Sprite-mask layers (up to two pictures' worth) are let go after this many frames
// without masks: the iris closes now and then, not all the time.
constexpr int kKeepMaskFrames = 120;
// Positions this close to a pixel's centre count as off it.
constexpr float kPixelSlack = 1e-3f;

SDL_Color toSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(clampf(v, 0, 1) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The pixels whose centres lie inside (x0,y0)-(x1,y1), as a rectangle.
SDL_Rect pixelsInside(float x0, float y0, float x1, float y1) {
    int l = static_cast<int>(std::ceil(x0 - 0.5f + kPixelSlack)), r = static_cast<int>(std::ceil(x1 - 0.5f - kPixelSlack));
    int t = static_cast<int>(std::ceil(y0 - 0.5f + kPixelSlack)), b = static_cast<int>(std::ceil(y1 - 0.5f - kPixelSlack));
    if (r <= l || b <= t) return {0, 0, 0, 0};
    return {l, t, r - l, b - t};
}

// Two rectangles that make one: side by side with the same rows, or one on
// the other with the same columns.
bool joins(const SDL_Rect& a, const SDL_Rect& b) {
    bool rows = a.y == b.y && a.h == b.h && a.x <= b.x + b.w && b.x <= a.x + a.w;
    bool columns = a.x == b.x && a.w == b.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
    return rows || columns;
}

// Joins what can be joined, so fewer rectangles say the same.
void join(std::vector<SDL_Rect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t k = i + 1; k < rects.size(); ++k)
                if (joins(rects[i], rects[k])) {
                    SDL_UnionRect(&rects[i], &rects[k], &rects[i]);
                    rects.erase(rects.begin() + static_cast<long>(k));
                    merged = true;
                    break;
                }
    }
}

// a without b, as up to four rectangles added to out.
void subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
    if (!overlaps(a, b)) {
        out.push_back(a);
        return;
    }
    int top = std::max(a.y, b.y), bottom = std::min(a.y + a.h, b.y + b.h);
    if (b.y > a.y) out.push_back({a.x, a.y, a.w, b.y - a.y});
    if (b.y + b.h < a.y + a.h) out.push_back({a.x, b.y + b.h, a.w, a.y + a.h - (b.y + b.h)});
    if (b.x > a.x) out.push_back({a.x, top, b.x - a.x, bottom - top});
    if (b.x + b.w < a.x + a.w) out.push_back({b.x + b.w, top, a.x + a.w - (b.x + b.w), bottom - top});
}

}  // namespace

SDL_Renderer* createWindowRenderer(SDL_Window* w, bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, flags)) return r;
    return SDL_CreateRenderer(w, -1, 0);
}

void syncTexturing(SDL_Renderer* r) {
    const SDL_FRect none{0, 0, 0, 0};
    SDL_RenderFillRectF(r, &none);
}

int sortingLayerIndex(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kSortingLayers[i]) return i;
    return kDefaultLayer;
}

std::string checkSortingLayer(const std::string& name) {
    for (const char* known : kSortingLayers)
        if (name == known) return "";
    return "unknown sorting layer \"" + name + "\" (known: Background, Default, Foreground, Overlay)";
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
    batch_.beginFrame();
    // The game's own atlas is read on the first frame; tests make theirs.
    static bool indexTried = false;
    if (atlas().empty() && !indexTried) {
        indexTried = true;
        atlas().loadIndex();
    }
    atlas().upload(r_);

    Camera* cam = Camera::main(scene);
    CameraView view = cam ? cam->view(port) : defaultView(port);
    SDL_Color bg = toSdl(cam ? cam->backgroundColor : kDefaultBackground);
    clip_ = {port.x, port.y, port.width, port.height};
    batch_.setClip(clip_);

    // The frame's quads, in drawing order; runs of masked sprites apart.
    gather(scene);
    quads_.clear();
    runs_.clear();
    parts_.clear();
    for (size_t i = 0; i < items_.size();) {
        if (items_[i].mask == MaskInteraction::None) {
            run_ = -1;
            emitItem(items_[i++], view);
            continue;
        }
        size_t end = i;
        while (end < items_.size() && items_[end].mask == items_[i].mask) ++end;
        run_ = static_cast<int>(runs_.size());
        MaskRun run{quads_.size(), 0, items_[i].mask};
        for (; i < end; ++i) emitItem(items_[i], view);
        run.end = quads_.size();
        runs_.push_back(run);
    }
    run_ = -1;
    if (skipHidden_) {
        hideCovered();
    } else {
        backdrop_.assign(1, clip_);
    }

    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    syncTexturing(r_);
    fillBackground(bg, port);
    SDL_RenderSetClipRect(r_, &clip_);

    // Masks are cut only where masked sprites show.
    SDL_Rect maskArea{0, 0, 0, 0};
    for (const MaskRun& run : runs_)
        for (size_t k = run.begin; k < run.end; ++k)
            if (quads_[k].partCount != 0) SDL_UnionRect(&maskArea, &quads_[k].bounds, &maskArea);
    bool masksReady = false, anyMask = false;
    size_t next = 0;
    for (const MaskRun& run : runs_) {
        for (; next < run.begin; ++next) submit(quads_[next]);
        if (!masksReady) {
            masksReady = true;
            batch_.flush();
            anyMask = !SDL_RectEmpty(&maskArea) && masks_.begin(port, maskArea) && drawMasks(scene, view);
        }
        if (anyMask) {
            batch_.flush();
            masks_.beginRun();
            intoLayer(true);
            for (size_t k = run.begin; k < run.end; ++k) submit(quads_[k]);
            batch_.flush();
            intoLayer(false);
            masks_.endRun(run.mask);
            ++stats_.maskRuns;
            stats_.masksOnGpu = masks_.cutsOnGpu();
        } else if (run.mask == MaskInteraction::VisibleOutsideMask) {
            // Nothing masks them: all of them lies outside.
            for (size_t k = run.begin; k < run.end; ++k) submit(quads_[k]);
        }
        next = run.end;
    }
    for (; next < quads_.size(); ++next) submit(quads_[next]);
    batch_.flush();
    framesWithoutMasks_ = masksReady ? 0 : framesWithoutMasks_ + 1;
    if (framesWithoutMasks_ == kKeepMaskFrames) masks_.release();
    SDL_RenderSetClipRect(r_, nullptr);
    stats_.drawCalls = batch_.drawCalls();
    stats_.scaledCopies = static_cast<int>(batch_.scaledCopies());
}

void Renderer::fillBackground(SDL_Color bg, const Viewport& port) {
    const SDL_Rect window{0, 0, port.windowWidth, port.windowHeight};
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    if (!skipHidden_) {
        SDL_RenderClear(r_);
        PaintCounter::add(static_cast<double>(window.w) * window.h);
    } else if (!contains(clip_, window)) {
        // Only the letterbox bars; the picture paints the rest.
        spare_.clear();
        subtract(window, clip_, spare_);
        for (const SDL_Rect& bar : spare_) {
            SDL_RenderFillRect(r_, &bar);
            PaintCounter::addRect(bar, window);
        }
    }
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    for (const SDL_Rect& r : backdrop_) {
        SDL_RenderFillRect(r_, &r);
        PaintCounter::addRect(r, clip_);
    }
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

void Renderer::emitItem(const Item& item, const CameraView& view) {
    if (item.sprite) emitSprite(*item.sprite, view);
    else emitTilemap(*item.tiles, view);
}

const AtlasSprite* Renderer::lookUp(const std::string& name) {
    const AtlasSprite* s = atlas().ready(name);
    if (!s && warned_.insert(name).second) std::fprintf(stderr, "sprite \"%s\" is not in the atlas\n", name.c_str());
    return s && s->texture ? s : nullptr;
}

void Renderer::emit(const AtlasSprite& s, const Transform::Matrix& m, Vec2 shift, float x0, float y0, float x1,
                    float y1, const float (&cut)[4], SDL_Color c, const CameraView& view) {
    // Where the kept pixels lie in local space, cut.
    const float kx0 = x0 + (x1 - x0) * s.keptLeft(), kx1 = x0 + (x1 - x0) * s.keptRight();
    const float ky0 = y0 + (y1 - y0) * s.keptBottom(), ky1 = y0 + (y1 - y0) * s.keptTop();
    const float qx0 = std::max(kx0, cut[0]), qy0 = std::max(ky0, cut[1]);
    const float qx1 = std::min(kx1, cut[2]), qy1 = std::min(ky1, cut[3]);
    if (qx1 <= qx0 || qy1 <= qy0) return;
    auto u = [&](float lx) { return s.u0 + (lx - kx0) / (kx1 - kx0) * (s.u1 - s.u0); };
    auto v = [&](float ly) { return s.v1 - (ly - ky0) / (ky1 - ky0) * (s.v1 - s.v0); };
    auto toScreen = [&](float lx, float ly) {
        Vec2 w{m.a * lx + m.c * ly + m.tx + shift.x, m.b * lx + m.d * ly + m.ty + shift.y};
        Vec2 sp = view.worldToScreen(w);
        return SDL_FPoint{sp.x, sp.y};
    };
    const float lx[4] = {qx0, qx1, qx1, qx0}, ly[4] = {qy0, qy0, qy1, qy1};
    Quad q{};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        q.corners[i] = toScreen(lx[i], ly[i]);
        minX = std::min(minX, q.corners[i].x);
        maxX = std::max(maxX, q.corners[i].x);
        minY = std::min(minY, q.corners[i].y);
        maxY = std::max(maxY, q.corners[i].y);
    }
    if (maxX < clip_.x || minX > clip_.x + clip_.w || maxY < clip_.y || minY > clip_.y + clip_.h) return;
    q.u0 = u(qx0);
    q.u1 = u(qx1);
    q.v0 = v(qy1);
    q.v1 = v(qy0);
    if (toMasks_) {
        batch_.quad(s.texture, q.corners, q.u0, q.v0, q.u1, q.v1, c);
        return;
    }
    q.texture = s.texture;
    q.color = c;
    q.opaque = s.opaque && c.a == 255;
    q.aligned = std::fabs(q.corners[1].y - q.corners[0].y) < 0.01f && std::fabs(q.corners[2].x - q.corners[1].x) < 0.01f;
    int bx = static_cast<int>(std::floor(minX)), by = static_cast<int>(std::floor(minY));
    SDL_Rect bounds{bx, by, static_cast<int>(std::ceil(maxX)) - bx, static_cast<int>(std::ceil(maxY)) - by};
    if (!SDL_IntersectRect(&bounds, &clip_, &q.bounds)) q.bounds = {0, 0, 0, 0};
    q.run = run_;
    q.partCount = -1;
    if (q.aligned && c.a == 255 && run_ < 0 && (s.opaque || !s.opaqueRect.empty())) {
        // What it paints opaque: all of it, or its opaque rectangle. Where
        // that stops inside the kept pixels, less a texel (filtering there
        // mixes in what lies beyond) and a pixel (the software renderer
        // rounds to whole pixels); where it reaches their edge, the atlas
        // repeats the edge outwards and it is opaque to the last pixel.
        PixelRect o = s.opaque ? PixelRect{s.keptX, s.keptY, s.w, s.h} : s.opaqueRect;
        const bool left = o.x > s.keptX, right = o.x + o.w < s.keptX + s.w;
        const bool top = o.y > s.keptY, bottom = o.y + o.h < s.keptY + s.h;
        auto fx = [&](int px) { return x0 + (x1 - x0) * static_cast<float>(px) / static_cast<float>(s.canvasW); };
        auto fy = [&](int py) { return y0 + (y1 - y0) * (1 - static_cast<float>(py) / static_cast<float>(s.canvasH)); };
        float ox0 = std::max(qx0, fx(o.x + left)), ox1 = std::min(qx1, fx(o.x + o.w - right));
        float oy0 = std::max(qy0, fy(o.y + o.h - bottom)), oy1 = std::min(qy1, fy(o.y + top));
        if (ox1 > ox0 && oy1 > oy0) {
            // Screen-aligned: the corners' images bound it. Mirrored, the
            // local sides swap; a quarter turn is kept in on every side.
            SDL_FPoint a = toScreen(ox0, oy0), b = toScreen(ox1, oy1);
            const bool turned = std::fabs(q.corners[1].x - q.corners[0].x) < 0.01f;
            const bool mirroredX = a.x > b.x, mirroredY = a.y < b.y;  // local y runs up, screen y down
            auto inset = [turned](bool side) { return side || turned ? 1.0f : 0.0f; };
            float sl = inset(mirroredX ? right : left), sr = inset(mirroredX ? left : right);
            float st = inset(mirroredY ? bottom : top), sb = inset(mirroredY ? top : bottom);
            SDL_Rect hides = pixelsInside(std::min(a.x, b.x) + sl, std::min(a.y, b.y) + st, std::max(a.x, b.x) - sr,
                                          std::max(a.y, b.y) - sb);
            SDL_IntersectRect(&hides, &q.bounds, &q.hides);
        }
    }
    quads_.push_back(q);
}

void Renderer::emitSprite(const SpriteRenderer& r, const CameraView& view) {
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
    const Vec2 pivot = r.centred ? Vec2{0.5f, 0.5f} : s->pivot;
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    SDL_Color c = toSdl(r.color);
    if (!r.tiled) {
        const float whole[4] = {x0, y0, x0 + size.x, y0 + size.y};
        emit(*s, m, shift, x0, y0, x0 + size.x, y0 + size.y, whole, c, view);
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
        float ty0 = y0 + j * own.y;
        for (int i = 0; i < nx; ++i) {
            float tx0 = x0 + i * own.x;
            const float cut[4] = {tx0, ty0, std::min(x0 + size.x, tx0 + own.x), std::min(y0 + size.y, ty0 + own.y)};
            emit(*s, m, shift, tx0, ty0, tx0 + own.x, ty0 + own.y, cut, c, view);
        }
    }
}

void Renderer::emitTilemap(const Tilemap& t, const CameraView& view) {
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
            float height = t.cellSize.y * static_cast<float>(s->canvasH) / static_cast<float>(s->canvasW);
            const float whole[4] = {x, y, x + t.cellSize.x, y + height};
            emit(*s, m, shift, x, y, x + t.cellSize.x, y + height, whole, c, view);
        }
    }
}

void Renderer::intoLayer(bool on) {
    const SDL_Rect& area = masks_.area();
    batch_.setClip(on ? area : clip_);
    batch_.setOrigin(on ? SDL_Point{area.x, area.y} : SDL_Point{0, 0});
}

bool Renderer::drawMasks(Scene& scene, const CameraView& view) {
    masks_.beginMasks();
    intoLayer(true);
    toMasks_ = true;
    int drawn = 0;
    for (const SpriteMask* mask : scene.list<SpriteMask>()) {
        if (mask->sprite.empty()) continue;
        const AtlasSprite* s = lookUp(mask->sprite.name);
        if (!s) continue;
        Vec2 size = s->worldSize();
        float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
        const float whole[4] = {x0, y0, x0 + size.x, y0 + size.y};
        emit(*s, mask->gameObject()->transform().worldMatrix(), {}, x0, y0, x0 + size.x, y0 + size.y, whole,
             {255, 255, 255, 255}, view);
        ++drawn;
    }
    toMasks_ = false;
    batch_.flush();
    intoLayer(false);
    masks_.endMasks();
    return drawn > 0;
}

void Renderer::hideCovered() {
    cover_.clear();
    // What of r no cover hides, into pieces_; false when it falls into too
    // many pieces to be worth cutting.
    auto uncovered = [this](const SDL_Rect& r) {
        pieces_.assign(1, r);
        for (const SDL_Rect& c : cover_) {
            if (!overlaps(c, r)) continue;
            spare_.clear();
            for (const SDL_Rect& p : pieces_) subtract(p, c, spare_);
            pieces_.swap(spare_);
            if (pieces_.empty()) return true;
            if (pieces_.size() > kMostPieces / 2) join(pieces_);
            if (pieces_.size() > kMostPieces) return false;
        }
        join(pieces_);
        return true;
    };
    for (size_t i = quads_.size(); i-- > 0;) {
        Quad& q = quads_[i];
        if (q.run >= 0) continue;  // drawn into a mask layer: hides nothing and is not hidden
        if (q.bounds.w <= 0 || q.bounds.h <= 0) {
            q.partCount = 0;
            continue;
        }
        bool cut = uncovered(q.bounds);
        if (cut && pieces_.empty()) {
            q.partCount = 0;
            ++stats_.hidden;
            continue;
        }
        // Where it is partly hidden, a screen-aligned quad is drawn only
        // where it shows: what lies behind opaque pixels drawn later needs
        // no paint.
        if (cut && q.aligned && pieces_.size() <= kMostParts && !(pieces_.size() == 1 && SDL_RectEquals(&pieces_[0], &q.bounds))) {
            q.firstPart = static_cast<int>(parts_.size());
            q.partCount = static_cast<int>(pieces_.size());
            parts_.insert(parts_.end(), pieces_.begin(), pieces_.end());
        }
        if (q.hides.w <= 0 || q.hides.h <= 0 || cover_.size() >= kMostCovers) continue;
        // Neighbouring covers of one height or width (a row of ground tiles)
        // become one.
        SDL_Rect r = q.hides;
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t k = 0; k < cover_.size(); ++k) {
                const SDL_Rect& c = cover_[k];
                if (contains(c, r)) {
                    r = c;
                } else if (!contains(r, c) && !joins(c, r)) {
                    continue;
                } else {
                    SDL_UnionRect(&r, &c, &r);
                }
                cover_.erase(cover_.begin() + static_cast<long>(k));
                merged = true;
                break;
            }
        }
        cover_.push_back(r);
    }
    // The background colour shows where nothing opaque lies.
    if (uncovered(clip_)) backdrop_ = pieces_;
    else backdrop_.assign(1, clip_);
}

void Renderer::submit(const Quad& q) {
    if (q.partCount == 0) return;
    ++stats_.sprites;
    if (q.partCount < 0) {
        batch_.quad(q.texture, q.corners, q.u0, q.v0, q.u1, q.v1, q.color, q.opaque);
        return;
    }
    for (int k = 0; k < q.partCount; ++k)
        batch_.quad(q.texture, q.corners, q.u0, q.v0, q.u1, q.v1, q.color, q.opaque,
                    &parts_[static_cast<size_t>(q.firstPart + k)]);
}

}  // namespace eng

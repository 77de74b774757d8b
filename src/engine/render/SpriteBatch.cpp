/*
 * Quads enter through quad(). On a hardware renderer geometry() gathers them in vertices_ and
 * indices_ until the texture or blending changes, and flush() sends the run. On the software
 * renderer copy() draws upright quads at once, while clippedQuad() cuts turned ones and gathers
 * them in the same run. copy() asks scaledCopy() for a texture already at the drawn size;
 * resizing() can refuse one and evict() makes room for it. Copies and size records age by frame_,
 * which beginFrame() moves on. Gathered quads are not on the target until flush(), so a frame must
 * end with one.
 */
#include "engine/render/SpriteBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/PaintCounter.h"

namespace eng {

namespace {
// Sizes this close to the source's are copied pixel for pixel.
constexpr float kScaleSlack = 0.004f;
// Scaled copies are kept up to this many pictures' worth of pixels, and let
// go after this many frames without use.
constexpr long kScaledBudgetPictures = 3;
constexpr long kKeepFrames = 120;
// Larger copies than this (in pictures) are not made: SDL scales them as they
// are drawn, clipped to the picture (a black-out far larger than the view).
constexpr long kLargestScaledPictures = 2;
// A sprite needing a new size in this many frames running is resizing.
constexpr int kResizingFrames = 2;

// No overlap comes back as all zeros, so copy() can test the width alone.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

// Works in place on 32-bit pixels. Rows are stepped by pitch, not width, because a surface may pad
// them.
void mirror(SDL_Surface* s, int flip) {
    auto* px = static_cast<Uint32*>(s->pixels);
    const int stride = s->pitch / 4;
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < s->h; ++y) std::reverse(px + y * stride, px + y * stride + s->w);
    // Stops at half the height, or each pair of rows would be swapped back; an odd middle row
    // stays put.
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(px + y * stride, px + y * stride + s->w, px + (s->h - 1 - y) * stride);
}

}  // namespace

// Each step multiplies before mixing in the next field, so the same numbers in another order, such
// as w and h exchanged, hash differently. Equal hashes are still told apart by CopyKey's
// operator==.
size_t SpriteBatch::CopyKeyHash::operator()(const CopyKey& k) const {
    size_t h = std::hash<const void*>()(k.page);
    for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh, k.flip}) h = h * 1000003u ^ static_cast<size_t>(v);
    return h;
}

SpriteBatch::SpriteBatch(SDL_Renderer* r) : r_(r) {
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer it counts as hardware, and quads go out as geometry.
    software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Only the scaled copies are owned here; the textures passed to quad() are not. SDL frees a
// renderer's textures with it, so the batch has to go first.
SpriteBatch::~SpriteBatch() {
    for (auto& [key, s] : scaled_) SDL_DestroyTexture(s.texture);
}

void SpriteBatch::beginFrame() {
    ++frame_;
    std::erase_if(sizes_, [this](const auto& e) { return e.second.frame < frame_ - kKeepFrames; });
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // A copy last used in frame 100 survives frame 220 (100 < 100 is false) and goes in frame
        // 221.
        if (it->second.lastUse < frame_ - kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            scaledBytes_ -= it->second.bytes;
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteBatch::quad(SDL_Texture* texture, const SDL_FPoint (&c)[4], float u0, float v0, float u1, float v1,
                       SDL_Color color, bool opaque, const SDL_Rect* part) {
    // Without blending a tint's alpha would have no effect, so a see-through tint overrides the
    // caller's opaque.
    opaque = opaque && color.a == 255;
    if (texture != texture_ || opaque != opaque_) {
        // Must come before the two assignments: flush() draws the old run with texture_ and
        // opaque_.
        flush();
        texture_ = texture;
        opaque_ = opaque;
    }
    // Tests that the first edge is level and the second upright. A half turn passes too, and
    // copy() then sees it as mirrored both ways; a quarter turn does not.
    bool aligned = std::fabs(c[1].y - c[0].y) < 0.01f && std::fabs(c[2].x - c[1].x) < 0.01f;
    if (software_) {
        // v runs down the texture, so the bottom corners take v1 and the top ones v0.
        const Corner q[4] = {{c[0].x, c[0].y, u0, v1}, {c[1].x, c[1].y, u1, v1}, {c[2].x, c[2].y, u1, v0},
                             {c[3].x, c[3].y, u0, v0}};
        bool quarterTurn = std::fabs(c[1].x - c[0].x) < 0.01f && std::fabs(c[2].y - c[1].y) < 0.01f;
        if (aligned) {
            copy(q, color, opaque, part);
        } else {
            PaintCounter::addQuad(c, clip_);
            clippedQuad(q, color, quarterTurn);
        }
        return;
    }
    // A turned quad cannot be cut by moving its corners to a rectangle, so its part is dropped.
    geometry(c, u0, v0, u1, v1, color, aligned ? part : nullptr);
}

void SpriteBatch::geometry(const SDL_FPoint (&c)[4], float u0, float v0, float u1, float v1, SDL_Color color,
                           const SDL_Rect* part) {
    SDL_FPoint p[4] = {c[0], c[1], c[2], c[3]};
    if (part) {
        // The same mapping of texture onto the screen, cut to the part.
        float minX = std::min(c[0].x, c[1].x), maxX = std::max(c[0].x, c[1].x);
        float minY = std::min(c[0].y, c[3].y), maxY = std::max(c[0].y, c[3].y);
        float x0 = std::max(minX, static_cast<float>(part->x)), x1 = std::min(maxX, static_cast<float>(part->x + part->w));
        float y0 = std::max(minY, static_cast<float>(part->y)), y1 = std::min(maxY, static_cast<float>(part->y + part->h));
        // Also catches a quad of no width or height, which would make u() and v() below divide by
        // zero.
        if (x1 <= x0 || y1 <= y0) return;
        // For x from 0 to 100 with u from 0 to 0.5, a part starting at x = 25 gets u = 0.125.
        auto u = [&](float x) { return u0 + (x - c[0].x) / (c[1].x - c[0].x) * (u1 - u0); };
        auto v = [&](float y) { return v1 + (y - c[0].y) / (c[3].y - c[0].y) * (v0 - v1); };
        // left means the side of c[0], which has the larger x in a mirrored quad; keeping the
        // sides this way keeps the mirroring.
        float left = c[0].x < c[1].x ? x0 : x1, right = c[0].x < c[1].x ? x1 : x0;
        float bottom = c[0].y > c[3].y ? y1 : y0, top = c[0].y > c[3].y ? y0 : y1;
        p[0] = {left, bottom};
        p[1] = {right, bottom};
        p[2] = {right, top};
        p[3] = {left, top};
        // All four are worked out before any is stored, because u() and v() read u0 to v1 by
        // reference.
        float nu0 = u(left), nu1 = u(right), nv0 = v(top), nv1 = v(bottom);
        u0 = nu0;
        u1 = nu1;
        v0 = nv0;
        v1 = nv1;
    }
    PaintCounter::addQuad(p, clip_);
    // Indices count from the start of the whole run, so each quad's are shifted by the vertices
    // already there.
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({p[0], color, {u0, v1}});
    vertices_.push_back({p[1], color, {u1, v1}});
    vertices_.push_back({p[2], color, {u1, v0}});
    vertices_.push_back({p[3], color, {u0, v0}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SpriteBatch::copy(const Corner (&q)[4], SDL_Color color, bool opaque, const SDL_Rect* part) {
    flush();  // what came before stays below
    int tw = 0, th = 0;
    SDL_QueryTexture(texture_, nullptr, nullptr, &tw, &th);
    float x0 = std::min(q[0].x, q[1].x), x1 = std::max(q[0].x, q[1].x);
    float y0 = std::min(q[1].y, q[2].y), y1 = std::max(q[1].y, q[2].y);
    // A quad this thin shows nothing, and its edges have no direction to judge mirroring by.
    if (x1 - x0 < 0.01f || y1 - y0 < 0.01f) return;
    float su0 = std::min(q[0].u, q[1].u) * tw, su1 = std::max(q[0].u, q[1].u) * tw;
    float sv0 = std::min(q[1].v, q[2].v) * th, sv1 = std::max(q[1].v, q[2].v) * th;
    // Mirrored when u runs against x, or v against y.
    int flip = SDL_FLIP_NONE;
    // With x going from 100 to 60 while u goes from 0 to 0.5, the product is -40 * 0.5, below
    // zero, so the quad is mirrored.
    if ((q[1].x - q[0].x) * (q[1].u - q[0].u) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((q[2].y - q[1].y) * (q[2].v - q[1].v) < 0) flip |= SDL_FLIP_VERTICAL;

    // Whole-pixel edges, so neighbouring tiles meet.
    SDL_Rect dst{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    // The far edge is rounded, not the width: from 10.4 to 20.6 gives 10 to 21, and the next tile
    // starts at 21. A rounded width of 10 would leave column 20 bare.
    dst.w = static_cast<int>(std::lround(x1)) - dst.x;
    dst.h = static_cast<int>(std::lround(y1)) - dst.y;
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_Rect shown = intersect(dst, clip_);
    if (part) shown = intersect(shown, *part);
    if (shown.w <= 0) return;
    SDL_Rect src{static_cast<int>(std::lround(su0)), static_cast<int>(std::lround(sv0)), 0, 0};
    // A sliver of the texture that rounds to nothing still reads one pixel.
    src.w = std::max(1, static_cast<int>(std::lround(su1)) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(sv1)) - src.y);

    SDL_Texture* tex = texture_;
    // The slack grows with the sprite: a source 100 pixels wide may be drawn up to 0.4 pixels
    // wider or narrower and still count as unscaled.
    bool exact = flip == SDL_FLIP_NONE && std::fabs((x1 - x0) - (su1 - su0)) < kScaleSlack * (su1 - su0) &&
                 std::fabs((y1 - y0) - (sv1 - sv0)) < kScaleSlack * (sv1 - sv0);
    if (exact) {
        // Pixel for pixel; a pixel more or less reads into the copied border.
        src.w = dst.w;
        src.h = dst.h;
    } else if (static_cast<long>(dst.w) * dst.h <= kLargestScaledPictures * clip_.w * clip_.h) {
        // The key holds the whole source and the whole drawn size, not the shown part, so a sprite
        // half off the picture uses the same copy as one fully in view.
        CopyKey key{texture_, src.x, src.y, src.w, src.h, dst.w, dst.h, flip};
        if (SDL_Texture* scaled = scaledCopy(key)) {
            tex = scaled;
            src = {0, 0, dst.w, dst.h};
            // The copy is mirrored already; keeping the flip would turn it back.
            flip = SDL_FLIP_NONE;
            exact = true;
        }
    }
    if (exact) {
        // Only what shows: the same pixels as the whole copy there.
        src = {src.x + shown.x - dst.x, src.y + shown.y - dst.y, shown.w, shown.h};
        dst = shown;
    } else if (part) {
        // SDL scales it: the part's share of the source, as near as whole pixels go.
        auto at = [](int a, int len, int from, int flen, int to) {
            return from + static_cast<int>(std::lround(static_cast<double>(to - a) * flen / len));
        };
        // A 16-pixel source drawn 48 wide at x = 100 and shown from x = 124 starts at source pixel
        // 24 * 16 / 48 = 8.
        int sx0 = at(dst.x, dst.w, src.x, src.w, shown.x), sx1 = at(dst.x, dst.w, src.x, src.w, shown.x + shown.w);
        int sy0 = at(dst.y, dst.h, src.y, src.h, shown.y), sy1 = at(dst.y, dst.h, src.y, src.h, shown.y + shown.h);
        if (flip & SDL_FLIP_HORIZONTAL) {
            // Mirrored, the shown share counts from the other end: of a source from 0 to 16, the
            // span 0 to 4 becomes 12 to 16.
            int a = src.x + src.w - (sx1 - src.x), b = src.x + src.w - (sx0 - src.x);
            sx0 = a;
            sx1 = b;
        }
        if (flip & SDL_FLIP_VERTICAL) {
            int a = src.y + src.h - (sy1 - src.y), b = src.y + src.h - (sy0 - src.y);
            sy0 = a;
            sy1 = b;
        }
        src = {sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
        dst = shown;
    }
    SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    PaintCounter::addRect(dst, clip_);
    // Done after the counting, since clip_ is in picture coordinates like dst was until now.
    dst.x -= origin_.x;
    dst.y -= origin_.y;
    // The software renderer's plain copy is far quicker than its mirrored one.
    if (flip == SDL_FLIP_NONE) SDL_RenderCopy(r_, tex, &src, &dst);
    else SDL_RenderCopyEx(r_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    // flush() changes the blend mode only for opaque runs, so a blended run of the same texture
    // relies on finding it set to BLEND.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    ++drawCalls_;
}

bool SpriteBatch::resizing(const CopyKey& key) {
    // The drawn size is left out of the key, so all sizes of one source share a record.
    Size& s = sizes_[{key.page, key.x, key.y, key.w, key.h, 0, 0, key.flip}];
    if (s.frame == frame_) return s.changes >= kResizingFrames;  // drawn at several sizes: each stays
    // Widths of 40, 41 and 42 in three frames running count 0, 1, 2, and the third is refused. A
    // frame at the same size, or one that never got here because scaledCopy() found its copy,
    // starts the count again.
    bool changed = s.frame == frame_ - 1 && (s.dw != key.dw || s.dh != key.dh);
    s.changes = changed ? s.changes + 1 : 0;
    s.dw = key.dw;
    s.dh = key.dh;
    s.frame = frame_;
    return s.changes >= kResizingFrames;
}

SDL_Texture* SpriteBatch::scaledCopy(const CopyKey& key) {
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        it->second.lastUse = frame_;
        return it->second.texture;
    }
    // Null is no failure here: copy() lets SDL do the scaling for this draw.
    if (resizing(key)) return nullptr;
    SDL_Surface* from = texturePixels(key.page);
    if (!from) return nullptr;
    // Four bytes a pixel, as mirror() and the byte count below both assume.
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, key.dw, key.dh);
    SDL_Surface* to = texturePixels(t);
    SDL_Rect src{key.x, key.y, key.w, key.h};
    bool ok = to && SDL_SoftStretchLinear(from, &src, to, nullptr) == 0;
    if (ok) mirror(to, key.flip);
    // Freed whether or not the scaling worked; SDL_FreeSurface accepts null, so a missing target
    // surface needs no test.
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    if (!ok) {
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    long bytes = 4L * key.dw * key.dh;
    // Room is made before the new copy is counted. For a 1280x720 clip the budget is 11,059,200
    // bytes; a copy of two pictures takes 7,372,800, so older ones are cut to 3,686,400.
    evict(4 * kScaledBudgetPictures * clip_.w * clip_.h - bytes);
    scaled_[key] = {t, frame_, bytes};
    scaledBytes_ += bytes;
    return t;
}

void SpriteBatch::evict(long keepBytes) {
    // The longest unused first; never one this frame has drawn.
    while (scaledBytes_ > keepBytes) {
        auto oldest = scaled_.end();
        for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
            if (it->second.lastUse < frame_ && (oldest == scaled_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        // What remains was used in this frame, so the total may stay over the budget for now.
        if (oldest == scaled_.end()) return;
        SDL_DestroyTexture(oldest->second.texture);
        scaledBytes_ -= oldest->second.bytes;
        scaled_.erase(oldest);
    }
}

// Appends to the current run, so quad() must have set the texture and blending first.
void SpriteBatch::clippedQuad(const Corner (&q)[4], SDL_Color color, bool quarterTurn) {
    const float left = static_cast<float>(clip_.x), top = static_cast<float>(clip_.y);
    const float right = left + clip_.w, bottom = top + clip_.h;
    int base = static_cast<int>(vertices_.size());
    auto put = [&](const Corner& p) { vertices_.push_back({{p.x, p.y}, color, {p.u, p.v}}); };
    if (quarterTurn) {
        // Screen-aligned but turned: each corner moves onto the clip
        // rectangle; along the first edge u changes with y, along the second
        // v with x.
        auto lerp = [](float a, float b, float fa, float fb, float at) {
            // An edge of no length gives its starting value instead of dividing by zero.
            return std::fabs(b - a) < 1e-6f ? fa : fa + (fb - fa) * (at - a) / (b - a);
        };
        Corner c[4];
        for (int i = 0; i < 4; ++i) {
            c[i] = q[i];
            c[i].x = std::clamp(q[i].x, left, right);
            c[i].y = std::clamp(q[i].y, top, bottom);
            // Taken at the clamped y, so the texture is cut with the quad and not squeezed: a
            // quarter of the edge cut off moves u a quarter of the way.
            c[i].u = lerp(q[0].y, q[1].y, q[0].u, q[1].u, c[i].y);
            c[i].v = lerp(q[1].x, q[2].x, q[1].v, q[2].v, c[i].x);
        }
        float w = std::fabs(c[2].x - c[0].x), h = std::fabs(c[2].y - c[0].y);
        // A quad wholly outside is clamped flat onto a side of the clip rectangle and ends here.
        if (w < 0.01f || h < 0.01f) return;
        for (const Corner& p : c) put(p);
        // A fan around the centre keeps it off SDL's rectangle shortcut,
        // which turns the texture the wrong way.
        put({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, (c[0].u + c[2].u) * 0.5f, (c[0].v + c[2].v) * 0.5f});
        for (int i : {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}) indices_.push_back(base + i);
        return;
    }

    // Turned: cut the quad by each side of the clip rectangle in turn.
    poly_.assign(q, q + 4);
    // Walks the edges in order, keeping corners inside and adding a point where an edge crosses
    // the line, so the outline stays in order for the next cut. An outline already emptied passes
    // through, as the loop does not run.
    auto cut = [this](auto inside, auto cross) {
        next_.clear();
        for (size_t i = 0; i < poly_.size(); ++i) {
            const Corner& a = poly_[i];
            const Corner& b = poly_[(i + 1) % poly_.size()];
            bool ina = inside(a), inb = inside(b);
            if (ina) next_.push_back(a);
            if (ina != inb) {
                // One end is inside and the other not, so the divisor in cross() is never zero.
                // From x = -10 to 30 with the side at 0, t is 10 / 40 = 0.25, used for position
                // and texture alike.
                float t = cross(a, b);
                next_.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                                 a.v + (b.v - a.v) * t});
            }
        }
        poly_.swap(next_);
    };
    cut([&](const Corner& p) { return p.x >= left; },
        [&](const Corner& a, const Corner& b) { return (left - a.x) / (b.x - a.x); });
    cut([&](const Corner& p) { return p.x <= right; },
        [&](const Corner& a, const Corner& b) { return (right - a.x) / (b.x - a.x); });
    cut([&](const Corner& p) { return p.y >= top; },
        [&](const Corner& a, const Corner& b) { return (top - a.y) / (b.y - a.y); });
    cut([&](const Corner& p) { return p.y <= bottom; },
        [&](const Corner& a, const Corner& b) { return (bottom - a.y) / (b.y - a.y); });
    if (poly_.size() < 3) return;
    for (const Corner& p : poly_) put(p);
    // A fan from the first corner fills the outline because a convex quad stays convex when cut; n
    // corners give n - 2 triangles.
    for (int i = 1; i + 1 < static_cast<int>(poly_.size()); ++i)
        for (int k : {0, i, i + 1}) indices_.push_back(base + k);
}

void SpriteBatch::flush() {
    if (!vertices_.empty()) {
        // The blending of the run is taken when the call is queued.
        if (opaque_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        // The origin is taken off here and not in quad(), so it applies to the whole run at once.
        if (origin_.x != 0 || origin_.y != 0)
            for (SDL_Vertex& v : vertices_) {
                v.position.x -= static_cast<float>(origin_.x);
                v.position.y -= static_cast<float>(origin_.y);
            }
        SDL_RenderGeometry(r_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        if (opaque_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        ++drawCalls_;
    }
    // Also forgets the run just sent, or it would be drawn again; clear() keeps the storage for
    // the next one.
    vertices_.clear();
    indices_.clear();
}

}  // namespace eng

#include "engine/render/SpriteBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/PaintCounter.h"

namespace eng {

namespace {
// Scales this close to 1 copy pixel for pixel; a page is scaled again when
// the view's scale moved further than this.
constexpr float kScaleSlack = 0.004f;
// Stretched copies at least this large (pixels) are kept, at most this many.
constexpr int kStretchKeepArea = 256 * 256;
constexpr size_t kStretchKept = 4;
}  // namespace

SpriteBatch::SpriteBatch(SDL_Renderer* r) : r_(r) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SpriteBatch::~SpriteBatch() {
    for (auto& [page, scaled] : scaled_)
        if (scaled.texture) SDL_DestroyTexture(scaled.texture);
    for (Stretched& st : stretched_) SDL_DestroyTexture(st.texture);
}

void SpriteBatch::quad(SDL_Texture* texture, const SDL_FPoint (&c)[4], float u0, float v0, float u1, float v1,
                       SDL_Color color, bool opaque) {
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
    if (software_) {
        const Corner q[4] = {{c[0].x, c[0].y, u0, v1}, {c[1].x, c[1].y, u1, v1}, {c[2].x, c[2].y, u1, v0},
                             {c[3].x, c[3].y, u0, v0}};
        bool aligned = std::fabs(c[1].y - c[0].y) < 0.01f && std::fabs(c[2].x - c[1].x) < 0.01f;
        bool quarterTurn = std::fabs(c[1].x - c[0].x) < 0.01f && std::fabs(c[2].y - c[1].y) < 0.01f;
        if (aligned) {
            copy(q, color, opaque);
        } else {
            PaintCounter::addQuad(c, clip_);
            clippedQuad(q, color, quarterTurn);
        }
        return;
    }
    PaintCounter::addQuad(c, clip_);
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({c[0], color, {u0, v1}});
    vertices_.push_back({c[1], color, {u1, v1}});
    vertices_.push_back({c[2], color, {u1, v0}});
    vertices_.push_back({c[3], color, {u0, v0}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SpriteBatch::copy(const Corner (&q)[4], SDL_Color color, bool opaque) {
    flush();  // what came before stays below
    int tw = 0, th = 0;
    SDL_QueryTexture(texture_, nullptr, nullptr, &tw, &th);
    float x0 = std::min(q[0].x, q[1].x), x1 = std::max(q[0].x, q[1].x);
    float y0 = std::min(q[1].y, q[2].y), y1 = std::max(q[1].y, q[2].y);
    if (x1 - x0 < 0.01f || y1 - y0 < 0.01f) return;
    float su0 = std::min(q[0].u, q[1].u) * tw, su1 = std::max(q[0].u, q[1].u) * tw;
    float sv0 = std::min(q[1].v, q[2].v) * th, sv1 = std::max(q[1].v, q[2].v) * th;
    // Mirrored when u runs against x, or v against y.
    int flip = SDL_FLIP_NONE;
    if ((q[1].x - q[0].x) * (q[1].u - q[0].u) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((q[2].y - q[1].y) * (q[2].v - q[1].v) < 0) flip |= SDL_FLIP_VERTICAL;

    SDL_Texture* tex = texture_;
    float kx = (x1 - x0) / (su1 - su0), ky = (y1 - y0) / (sv1 - sv0);
    bool even = std::fabs(kx - ky) < kScaleSlack * kx;
    if (even && kx < 1 - kScaleSlack) {
        float k = kx;
        if (SDL_Texture* scaled = scaledPage(texture_, k)) {
            tex = scaled;
            su0 *= k;
            sv0 *= k;
        }
    }
    // Whole-pixel edges, so neighbouring tiles meet.
    SDL_Rect dst{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    dst.w = static_cast<int>(std::lround(x1)) - dst.x;
    dst.h = static_cast<int>(std::lround(y1)) - dst.y;
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_Rect src{static_cast<int>(std::lround(su0)), static_cast<int>(std::lround(sv0)), 0, 0};
    bool oneToOne = tex != texture_ || (even && std::fabs(kx - 1) < kScaleSlack);
    if (oneToOne) {
        // Pixel for pixel; a pixel more or less reads into the copied border.
        src.w = dst.w;
        src.h = dst.h;
    } else {
        src.w = std::max(1, static_cast<int>(std::lround(su1)) - src.x);
        src.h = std::max(1, static_cast<int>(std::lround(sv1)) - src.y);
        if (dst.w * dst.h >= kStretchKeepArea && dst.w * dst.h <= 2 * clip_.w * clip_.h) {
            if (SDL_Texture* big = stretched(texture_, src, dst.w, dst.h)) {
                tex = big;
                src = {0, 0, dst.w, dst.h};
            }
        }
    }
    bool blend = !opaque || color.a < 255;
    SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    // The software renderer's plain copy is far quicker than its mirrored one.
    PaintCounter::addRect(dst, clip_);
    if (flip == SDL_FLIP_NONE) SDL_RenderCopy(r_, tex, &src, &dst);
    else SDL_RenderCopyEx(r_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    ++drawCalls_;
}

SDL_Texture* SpriteBatch::scaledPage(SDL_Texture* page, float& scale) {
    ScaledPage& sp = scaled_[page];
    if (sp.texture && std::fabs(sp.scale - scale) < kScaleSlack * scale) {
        scale = sp.scale;
        return sp.texture;
    }
    if (sp.texture) SDL_DestroyTexture(sp.texture);
    sp = {};
    SDL_Surface* pixels = atlas().pixelsOf(page);
    if (!pixels) return nullptr;
    int w = std::max(1, static_cast<int>(std::lround(pixels->w * scale)));
    int h = std::max(1, static_cast<int>(std::lround(pixels->h * scale)));
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (small && SDL_SoftStretchLinear(pixels, nullptr, small, nullptr) == 0) {
        sp.texture = SDL_CreateTextureFromSurface(r_, small);
        sp.scale = static_cast<float>(w) / pixels->w;
        scale = sp.scale;
    }
    SDL_FreeSurface(small);
    return sp.texture;
}

SDL_Texture* SpriteBatch::stretched(SDL_Texture* page, const SDL_Rect& src, int w, int h) {
    ++copies_;
    for (Stretched& st : stretched_) {
        if (st.page == page && st.w == w && st.h == h && st.src.x == src.x && st.src.y == src.y &&
            st.src.w == src.w && st.src.h == src.h) {
            st.lastUse = copies_;
            return st.texture;
        }
    }
    SDL_Surface* pixels = atlas().pixelsOf(page);
    if (!pixels) return nullptr;
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = nullptr;
    if (big && SDL_SoftStretchLinear(pixels, &src, big, nullptr) == 0) t = SDL_CreateTextureFromSurface(r_, big);
    SDL_FreeSurface(big);
    if (!t) return nullptr;
    if (stretched_.size() >= kStretchKept) {
        auto oldest = std::min_element(stretched_.begin(), stretched_.end(),
                                       [](const Stretched& a, const Stretched& b) { return a.lastUse < b.lastUse; });
        SDL_DestroyTexture(oldest->texture);
        stretched_.erase(oldest);
    }
    stretched_.push_back({page, src, w, h, t, copies_});
    return t;
}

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
            return std::fabs(b - a) < 1e-6f ? fa : fa + (fb - fa) * (at - a) / (b - a);
        };
        Corner c[4];
        for (int i = 0; i < 4; ++i) {
            c[i] = q[i];
            c[i].x = std::clamp(q[i].x, left, right);
            c[i].y = std::clamp(q[i].y, top, bottom);
            c[i].u = lerp(q[0].y, q[1].y, q[0].u, q[1].u, c[i].y);
            c[i].v = lerp(q[1].x, q[2].x, q[1].v, q[2].v, c[i].x);
        }
        float w = std::fabs(c[2].x - c[0].x), h = std::fabs(c[2].y - c[0].y);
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
    auto cut = [this](auto inside, auto cross) {
        next_.clear();
        for (size_t i = 0; i < poly_.size(); ++i) {
            const Corner& a = poly_[i];
            const Corner& b = poly_[(i + 1) % poly_.size()];
            bool ina = inside(a), inb = inside(b);
            if (ina) next_.push_back(a);
            if (ina != inb) {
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
    for (int i = 1; i + 1 < static_cast<int>(poly_.size()); ++i)
        for (int k : {0, i, i + 1}) indices_.push_back(base + k);
}

void SpriteBatch::flush() {
    if (!vertices_.empty()) {
        SDL_RenderGeometry(r_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace eng

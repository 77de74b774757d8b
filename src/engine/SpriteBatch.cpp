/*
 * Gathers quads into vertex and index lists and hands them to SDL in one call per run of the same
 * texture. quad() flushes when the texture changes, but the last run is drawn only if the caller
 * ends with flush(). Textures must therefore stay alive until then. On the software renderer each
 * quad first passes through clippedQuad(), which may add more than four vertices or none.
 */
#include "engine/SpriteBatch.h"

#include <algorithm>
#include <cmath>

namespace eng {

SpriteBatch::SpriteBatch(SDL_Renderer* r) : r_(r) {
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer, software_ stays false and quads go unclipped.
    software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SpriteBatch::quad(SDL_Texture* texture, const SDL_FPoint (&c)[4], float u0, float v0, float u1, float v1,
                       SDL_Color color) {
    if (texture != texture_) {
        // Must come before texture_ changes, because flush() draws the gathered quads with
        // texture_.
        flush();
        texture_ = texture;
    }
    if (software_) {
        // True when the first edge is vertical and the second horizontal, within 0.01 pixel:
        // corners (10, 0), (10, 20), (30, 20) count as a quarter turn.
        bool quarterTurn = std::fabs(c[1].x - c[0].x) < 0.01f && std::fabs(c[2].y - c[1].y) < 0.01f;
        const Corner q[4] = {{c[0].x, c[0].y, u0, v1}, {c[1].x, c[1].y, u1, v1}, {c[2].x, c[2].y, u1, v0},
                             {c[3].x, c[3].y, u0, v0}};
        clippedQuad(q, color, quarterTurn);
        return;
    }
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({c[0], color, {u0, v1}});
    vertices_.push_back({c[1], color, {u1, v1}});
    vertices_.push_back({c[2], color, {u1, v0}});
    vertices_.push_back({c[3], color, {u0, v0}});
    // Two triangles sharing a diagonal; with 8 vertices already held the indices are 8, 9, 10 and
    // 8, 10, 11.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SpriteBatch::clippedQuad(const Corner (&q)[4], SDL_Color color, bool quarterTurn) {
    const float left = static_cast<float>(clip_.x), top = static_cast<float>(clip_.y);
    const float right = left + clip_.w, bottom = top + clip_.h;
    int base = static_cast<int>(vertices_.size());
    auto put = [&](const Corner& p) { vertices_.push_back({{p.x, p.y}, color, {p.u, p.v}}); };
    bool aligned = std::fabs(q[1].y - q[0].y) < 0.01f && std::fabs(q[2].x - q[1].x) < 0.01f;
    if (aligned || quarterTurn) {
        // Screen-aligned: each corner moves onto the clip rectangle and keeps
        // its place in the order, which SDL's rectangle path relies on.
        // Along the first edge u changes, along the second v.
        auto lerp = [](float a, float b, float fa, float fb, float at) {
            // Moves the texture coordinate along with the clamped corner: an edge from x = -50 to
            // 150 with u from 0 to 1, clamped at 0, gets u = 0.25. An edge of almost no length
            // would divide by zero, so it keeps fa.
            return std::fabs(b - a) < 1e-6f ? fa : fa + (fb - fa) * (at - a) / (b - a);
        };
        Corner c[4];
        for (int i = 0; i < 4; ++i) {
            c[i] = q[i];
            c[i].x = std::clamp(q[i].x, left, right);
            c[i].y = std::clamp(q[i].y, top, bottom);
            if (aligned) {
                c[i].u = lerp(q[0].x, q[1].x, q[0].u, q[1].u, c[i].x);
                c[i].v = lerp(q[1].y, q[2].y, q[1].v, q[2].v, c[i].y);
            } else {
                c[i].u = lerp(q[0].y, q[1].y, q[0].u, q[1].u, c[i].y);
                c[i].v = lerp(q[1].x, q[2].x, q[1].v, q[2].v, c[i].x);
            }
        }
        float w = std::fabs(c[2].x - c[0].x), h = std::fabs(c[2].y - c[0].y);
        // A quad fully outside collapses onto the clip's edge: x from 120 to 150 with right = 100
        // becomes width 0. Nothing has been put yet, so the lists stay matched.
        if (w < 0.01f || h < 0.01f) return;
        for (const Corner& p : c) put(p);
        if (!quarterTurn) {
            for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
            return;
        }
        // A fan around the centre keeps a quarter turn off the rectangle path.
        put({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, (c[0].u + c[2].u) * 0.5f, (c[0].v + c[2].v) * 0.5f});
        // The centre is vertex base + 4; each triangle joins one side of the quad to it.
        for (int i : {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}) indices_.push_back(base + i);
        return;
    }

    // Turned: cut the quad by each side of the clip rectangle in turn.
    poly_.assign(q, q + 4);
    // Keeps the corners inside one side and adds a point where an edge crosses it, so the order
    // around the polygon holds. cross() runs only when the ends lie on different sides, so its
    // divisor is not zero: a.x = -10, b.x = 30, left = 0 gives t = 0.25. An empty polygon skips
    // the loop, and with it the modulo by size.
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
    // The cut quad stays convex, so a fan from its first corner fills it: five corners give 0 1 2,
    // 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(poly_.size()); ++i)
        for (int k : {0, i, i + 1}) indices_.push_back(base + k);
}

// An empty batch costs no draw call and is not counted. texture_ is kept, so later quads with the
// same texture simply start a new batch.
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

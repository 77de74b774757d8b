#include "engine/SpriteBatch.h"

#include <cmath>

namespace eng {

SpriteBatch::SpriteBatch(SDL_Renderer* r) : r_(r) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SpriteBatch::quad(SDL_Texture* texture, const SDL_FPoint (&c)[4], float u0, float v0, float u1, float v1,
                       SDL_Color color) {
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({c[0], color, {u0, v1}});
    vertices_.push_back({c[1], color, {u1, v1}});
    vertices_.push_back({c[2], color, {u1, v0}});
    vertices_.push_back({c[3], color, {u0, v0}});
    // SDL's software renderer draws a screen-aligned pair of triangles as a
    // rectangle and gets a texture turned by a quarter wrong; a fan around
    // the centre keeps it on the triangle path.
    bool quarterTurn = std::fabs(c[1].x - c[0].x) < 0.01f && std::fabs(c[2].y - c[1].y) < 0.01f;
    if (software_ && quarterTurn) {
        SDL_FPoint mid{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        vertices_.push_back({mid, color, {(u0 + u1) * 0.5f, (v0 + v1) * 0.5f}});
        for (int i : {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}) indices_.push_back(base + i);
        return;
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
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

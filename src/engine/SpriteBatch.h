#pragma once
// Textured quads gathered into one draw call per run of the same texture.
//
// SDL's software renderer (headless pictures) mis-draws geometry that runs
// far past the target and screen-aligned quads turned by a quarter, so on
// that renderer quads are clipped to the picture first and quarter turns
// go through a fan of triangles.
#include <SDL.h>

#include <vector>

namespace eng {

class SpriteBatch {
public:
    explicit SpriteBatch(SDL_Renderer* r);

    // Where drawing lands; quads are clipped to it on the software renderer.
    void setClip(const SDL_Rect& clip) { clip_ = clip; }
    // corners: bottom-left, bottom-right, top-right, top-left of the picture
    // in target pixels; u0,v0 is the texture's top-left, u1,v1 its bottom-right.
    void quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], float u0, float v0, float u1, float v1,
              SDL_Color color);
    void flush();

    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

private:
    struct Corner {
        float x, y, u, v;
    };
    void clippedQuad(const Corner (&q)[4], SDL_Color color, bool quarterTurn);

    SDL_Renderer* r_;
    bool software_ = false;
    SDL_Rect clip_{0, 0, 1 << 20, 1 << 20};
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Corner> poly_, next_;
    int drawCalls_ = 0;
};

}  // namespace eng

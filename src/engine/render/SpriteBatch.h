#pragma once
// Textured quads gathered into one draw call per run of the same texture.
//
// SDL's software renderer (headless pictures) draws geometry slowly and
// mis-draws triangles that run far past the target, so there screen-aligned
// quads become plain copies, and turned ones are clipped to the picture
// before they go out as triangles. Its scaled copies are slow too: sprites
// drawn at the view's scale are copied pixel for pixel from a copy of their
// atlas page scaled once to that size, and large stretched ones (a sky
// behind everything) are stretched once and kept while their size holds.
#include <SDL.h>

#include <unordered_map>
#include <vector>

namespace eng {

class SpriteBatch {
public:
    explicit SpriteBatch(SDL_Renderer* r);
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Where drawing lands; quads are clipped to it on the software renderer.
    void setClip(const SDL_Rect& clip) { clip_ = clip; }
    // corners: bottom-left, bottom-right, top-right, top-left of the picture
    // in target pixels; u0,v0 is the texture's top-left, u1,v1 its bottom-right.
    // An opaque sprite may be copied without blending.
    void quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], float u0, float v0, float u1, float v1,
              SDL_Color color, bool opaque = false);
    void flush();

    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

private:
    struct Corner {
        float x, y, u, v;
    };
    void copy(const Corner (&q)[4], SDL_Color color, bool opaque);
    SDL_Texture* scaledPage(SDL_Texture* page, float& scale);
    SDL_Texture* stretched(SDL_Texture* page, const SDL_Rect& src, int w, int h);
    void clippedQuad(const Corner (&q)[4], SDL_Color color, bool quarterTurn);

    SDL_Renderer* r_;
    bool software_ = false;
    SDL_Rect clip_{0, 0, 1 << 20, 1 << 20};
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Corner> poly_, next_;
    struct ScaledPage {
        float scale = 0;
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<SDL_Texture*, ScaledPage> scaled_;
    struct Stretched {
        SDL_Texture* page;
        SDL_Rect src;
        int w, h;
        SDL_Texture* texture;
        long lastUse;
    };
    std::vector<Stretched> stretched_;
    long copies_ = 0;
    int drawCalls_ = 0;
};

}  // namespace eng

#pragma once
// Textured quads gathered into one draw call per run of the same texture.
#include <SDL.h>

#include <vector>

namespace eng {

class SpriteBatch {
public:
    explicit SpriteBatch(SDL_Renderer* r);

    // corners: bottom-left, bottom-right, top-right, top-left of the picture
    // in target pixels; u0,v0 is the texture's top-left, u1,v1 its bottom-right.
    void quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], float u0, float v0, float u1, float v1,
              SDL_Color color);
    void flush();

    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

private:
    SDL_Renderer* r_;
    bool software_ = false;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace eng

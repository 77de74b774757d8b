#pragma once
// Textured quads gathered into one draw call per run of the same texture
// and blending; opaque quads go out without blending.
//
// SDL's software renderer draws geometry slowly and mis-draws triangles that
// run far past the target, so there screen-aligned quads become plain copies,
// and turned ones are clipped to the picture before they go out as
// triangles. Its scaled copies are slow too: a sprite drawn at another size
// than its pixels is scaled (and mirrored) once into a copy of that size,
// kept while it is drawn so, and copied pixel for pixel from then on.
#include <SDL.h>

#include <cstdint>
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
    // Where the target's top-left lies in picture pixels: quads keep picture
    // coordinates while they go into a layer smaller than the window.
    // Flush before changing it.
    void setOrigin(SDL_Point origin) { origin_ = origin; }
    // A new frame: scaled copies unused for a while are let go.
    void beginFrame();
    // corners: bottom-left, bottom-right, top-right, top-left of the picture
    // in target pixels; u0,v0 is the texture's top-left, u1,v1 its bottom-right.
    // An opaque quad is drawn without blending (its tint's alpha must be 1).
    // part: only the pixels inside this rectangle are drawn (screen-aligned
    // quads only; others ignore it).
    void quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], float u0, float v0, float u1, float v1,
              SDL_Color color, bool opaque = false, const SDL_Rect* part = nullptr);
    void flush();

    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }
    // Scaled copies kept (software renderer), and their bytes.
    size_t scaledCopies() const { return scaled_.size(); }
    long scaledBytes() const { return scaledBytes_; }

private:
    struct Corner {
        float x, y, u, v;
    };
    void copy(const Corner (&q)[4], SDL_Color color, bool opaque, const SDL_Rect* part);
    void clippedQuad(const Corner (&q)[4], SDL_Color color, bool quarterTurn);
    void geometry(const SDL_FPoint (&c)[4], float u0, float v0, float u1, float v1, SDL_Color color,
                  const SDL_Rect* part);

    struct CopyKey {
        SDL_Texture* page;
        int x, y, w, h;  // source pixels
        int dw, dh;      // scaled size
        int flip;
        bool operator==(const CopyKey&) const = default;
    };
    struct CopyKeyHash {
        size_t operator()(const CopyKey& k) const;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        long lastUse = 0;
        long bytes = 0;
    };
    // A copy of src scaled to dw×dh and mirrored by flip; null when it cannot be made.
    SDL_Texture* scaledCopy(const CopyKey& key);
    // True for a sprite whose drawn size keeps changing (a growing iris):
    // scaling it afresh each frame would cost more than SDL's own scaling.
    bool resizing(const CopyKey& key);
    void evict(long keepBytes);

    SDL_Renderer* r_;
    bool software_ = false;
    SDL_Rect clip_{0, 0, 1 << 20, 1 << 20};
    SDL_Point origin_{0, 0};
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = false;  // the gathered run is drawn without blending
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Corner> poly_, next_;
    std::unordered_map<CopyKey, Scaled, CopyKeyHash> scaled_;
    struct Size {
        int dw = 0, dh = 0;
        long frame = -1;
        int changes = 0;
    };
    std::unordered_map<CopyKey, Size, CopyKeyHash> sizes_;  // by source (dw, dh 0)
    long scaledBytes_ = 0;
    long frame_ = 0;
    int drawCalls_ = 0;
};

}  // namespace eng

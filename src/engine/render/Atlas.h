#pragma once
// Every sprite by name: a region of a texture atlas rasterised from the SVG
// art at build time (tools/atlas). "Transparent" exists and draws nothing.
//
// The pages hold one group of art each (docs/art.md). Only what the scene
// wants is decoded and kept on the renderer: a new scene names its sprites
// (want), the next upload decodes the missing pages in parallel and lets go
// of the ones it does not name. Of a page the scene uses little of, only
// those sprites go to the renderer, packed into a smaller texture. A sprite
// no one foresaw has its page brought in when it is first drawn (ready).
// Decoded pixels are freed once uploaded: the renderer's texture is the only
// copy.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class PageDecoder;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

struct AtlasSprite {
    std::string name;
    SDL_Texture* texture = nullptr;  // null while its page is not on the renderer
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // the kept pixels in its texture (its page, or the part of it uploaded)
    int pageX = 0, pageY = 0;        // and in its atlas page
    // The whole picture as drawn (the kept pixels are the part of it that is
    // not transparent): its size, and where the kept pixels lie in it from
    // its top-left. A size of 0 means the kept pixels are the whole picture.
    int canvasW = 0, canvasH = 0;
    int keptX = 0, keptY = 0;
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the canvas from the bottom-left
    float pixelsPerUnit = 100;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the kept pixels in texture coordinates (v down)
    bool opaque = false;                   // no transparent pixel: drawn without blending, hides what is behind
    bool mirrored = false;                 // its pixels are another sprite's, turned left to right
    PixelRect opaqueRect;                  // a fully opaque part of the canvas, when it has a large one
    std::string source;                    // the SVG it came from
    Vec2 worldSize() const { return {canvasW / pixelsPerUnit, canvasH / pixelsPerUnit}; }
    // The kept pixels as fractions of the canvas from its bottom-left.
    float keptLeft() const { return static_cast<float>(keptX) / canvasW; }
    float keptRight() const { return static_cast<float>(keptX + w) / canvasW; }
    float keptBottom() const { return 1 - static_cast<float>(keptY + h) / canvasH; }
    float keptTop() const { return 1 - static_cast<float>(keptY) / canvasH; }
};

class Atlas {
public:
    Atlas();
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Reads the atlas index (no pixels); false when it is missing or broken
    // (and says which on stderr).
    bool loadIndex();
    // Reads an index from its text; false with the reason in error.
    bool loadIndexText(const std::string& json, const std::string& file, std::string& error);

    // The pages that the next upload keeps: those of these sprites (names
    // the atlas lacks are skipped). Until the first call every page is
    // wanted; an index read later keeps to the last call. The textures of
    // pages no longer wanted go at once.
    void want(const std::vector<std::string>& spriteNames);
    // On: the wanted pages start decoding in the background as soon as they
    // are known (a window's start, a scene change), while the scene starts;
    // the next upload takes them. Off (headless runs) nothing is decoded
    // before a picture is drawn.
    void setPrefetch(bool on);
    // Makes the wanted pages resident on r (decoding the missing ones, in
    // parallel) and releases the others. Cheap when nothing changed.
    // Uploading to another renderer moves the textures there. False when a
    // page could not be read.
    bool upload(SDL_Renderer* r);
    // The sprite, with its page brought onto the current renderer now if it
    // is not there yet; null when the atlas has no such sprite.
    const AtlasSprite* ready(const std::string& name);
    // Frees the textures; call before their renderer is destroyed.
    void releaseTextures();
    SDL_Renderer* renderer() const { return renderer_; }

    const AtlasSprite* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;
    bool empty() const { return sprites_.empty(); }

    // An atlas made in code (tests, tools): the atlas takes the page's
    // pixels (and keeps them, having no file to read them from again);
    // sprites name a page already added.
    int addPage(SDL_Surface* pixels);
    void add(AtlasSprite sprite);
    void clear();

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::string& pageGroup(int page) const { return pages_[static_cast<size_t>(page)].group; }
    bool pageWanted(int page) const { return pages_[static_cast<size_t>(page)].wanted; }
    // On the renderer now.
    bool pageResident(int page) const { return pages_[static_cast<size_t>(page)].texture != nullptr; }
    // Decoded pixels held (pages made in code, or read and not yet uploaded).
    bool pagePixelsHeld(int page) const { return pages_[static_cast<size_t>(page)].pixels != nullptr; }
    int residentPages() const;
    // Texture bytes of the resident pages.
    long residentBytes() const;
    // On the renderer as a whole page, not as the part of it a scene uses.
    bool pageWhole(int page) const { return pages_[static_cast<size_t>(page)].whole; }
    // Sprites drawn that the scene had not named, their page (or its part)
    // brought in as they were drawn: each a pause in a frame. Names, in order.
    const std::vector<std::string>& lateSprites() const { return late_; }

private:
    struct Page {
        std::string file;   // under the atlas folder; "" for pages made in code
        std::string group;  // the art it holds ("stage1/tiles")
        int width = 0, height = 0;
        SDL_Surface* pixels = nullptr;
        SDL_Texture* texture = nullptr;
        int textureW = 0, textureH = 0;
        bool whole = false;           // the texture is the page; else the wanted part of it
        std::vector<size_t> uploaded;  // sprites in the texture
        bool wanted = true;
        bool failed = false;  // unreadable: not tried again
        std::vector<size_t> sprites;
    };
    void setTextureCoordinates(AtlasSprite& s, int textureW, int textureH) const;
    void applyWanted();
    // The page's sprites the scene wants (all of them until it says).
    std::vector<size_t> wantedOn(int page) const;
    // The texture holds every wanted sprite of the page and not far more.
    bool textureFits(int page) const;
    // Starts decoding the wanted pages that are neither on the renderer nor
    // decoded.
    void startDecoding();
    // Takes every page the decoder has, making textures of the wanted ones
    // (with a renderer); false when one could not be read.
    bool takeDecoded();
    bool makeTexture(int page);
    void dropTexture(int page);
    void pointSprites(int page);

    std::vector<AtlasSprite> sprites_;
    std::unordered_map<std::string, size_t> byName_;
    std::vector<Page> pages_;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;  // the renderer draws on the CPU: textures it can hand back
    bool settled_ = false;   // the resident pages are the wanted ones
    // The sprites last wanted; kept across a reload of the index (a scene
    // may name them before the first frame reads it).
    std::vector<std::string> wantedNames_;
    bool wantedKnown_ = false;
    std::vector<char> spriteWanted_;
    int padding_ = 0;  // the atlas's pixels around each sprite (part of it when uploaded alone)
    bool prefetch_ = false;
    std::unique_ptr<PageDecoder> decoder_;
    std::vector<std::string> late_;
};

Atlas& atlas();

// The pixels of a page texture made for a software renderer (ARGB8888),
// as a surface over them to read while no one draws; null for other
// textures. Free it with SDL_FreeSurface (the pixels stay).
SDL_Surface* texturePixels(SDL_Texture* texture);

}  // namespace eng

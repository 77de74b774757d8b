#pragma once
// Every sprite by name: a region of a texture atlas rasterised from the SVG
// art at build time (tools/atlas). "Transparent" exists and draws nothing.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

struct AtlasSprite {
    std::string name;
    SDL_Texture* texture = nullptr;  // null until a renderer uploaded the atlas
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // pixels in the atlas page
    Vec2 pivot{0.5f, 0.5f};          // 0..1 from the bottom-left
    float pixelsPerUnit = 100;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the rectangle in texture coordinates (v down)
    bool opaque = false;                   // no transparent pixel: drawn without blending where that helps
    std::string source;                    // the SVG it came from
    Vec2 worldSize() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
};

class Atlas {
public:
    Atlas() = default;
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Reads the atlas index (no pixels); false when it is missing or broken
    // (and says which on stderr).
    bool loadIndex();
    // Reads an index from its text; false with the reason in error.
    bool loadIndexText(const std::string& json, const std::string& file, std::string& error);
    // Uploads the pages to a renderer, reading their pixels on first use.
    // Uploading to another renderer moves the textures there.
    bool upload(SDL_Renderer* r);
    // Frees the textures; call before their renderer is destroyed.
    void releaseTextures();
    SDL_Renderer* renderer() const { return renderer_; }

    const AtlasSprite* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;
    bool empty() const { return sprites_.empty(); }

    // An atlas made in code (tests, tools): the atlas takes the page's
    // pixels; sprites name a page already added.
    int addPage(SDL_Surface* pixels);
    void add(AtlasSprite sprite);
    void clear();

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The page's pixels (ARGB8888), read on first use; null when unreadable.
    SDL_Surface* pagePixels(int page);
    // The pixels behind an uploaded page texture, or null.
    SDL_Surface* pixelsOf(SDL_Texture* texture);

private:
    struct Page {
        std::string file;  // under the atlas folder; "" for pages made in code
        int width = 0, height = 0;
        SDL_Surface* pixels = nullptr;
        SDL_Texture* texture = nullptr;
    };
    void setTextureCoordinates(AtlasSprite& s) const;

    std::vector<AtlasSprite> sprites_;
    std::unordered_map<std::string, size_t> byName_;
    std::vector<Page> pages_;
    SDL_Renderer* renderer_ = nullptr;
};

Atlas& atlas();

}  // namespace eng

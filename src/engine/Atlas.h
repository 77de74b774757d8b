#pragma once
// Every sprite by name: a region of a texture atlas rasterised from the SVG
// art. "Transparent" exists and draws nothing.
#include <string>
#include <vector>

#include "engine/Math.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

struct AtlasSprite {
    std::string name;
    SDL_Texture* texture = nullptr;  // null until a renderer uploaded the atlas
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // pixels in the atlas page
    Vec2 pivot{0.5f, 0.5f};          // 0..1 from the bottom-left
    float pixelsPerUnit = 100;
    Vec2 worldSize() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
};

class Atlas {
public:
    // Reads the atlas index (no pixels); false when it is missing.
    bool loadIndex();
    // Uploads the pages to a renderer.
    bool upload(SDL_Renderer* r);
    const AtlasSprite* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;

private:
    std::vector<AtlasSprite> sprites_;
    std::vector<SDL_Texture*> pages_;
};

Atlas& atlas();

}  // namespace eng

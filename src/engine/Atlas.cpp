// Stand-in until the renderer's atlas lands: an atlas without sprites, so
// every image draws as its colour.
#include "engine/Atlas.h"

namespace eng {

bool Atlas::loadIndex() { return false; }
bool Atlas::upload(SDL_Renderer*) { return false; }

const AtlasSprite* Atlas::find(const std::string& name) const {
    for (const AtlasSprite& s : sprites_)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<std::string> Atlas::names() const {
    std::vector<std::string> out;
    for (const AtlasSprite& s : sprites_) out.push_back(s.name);
    return out;
}

Atlas& atlas() {
    static Atlas a;
    return a;
}

}  // namespace eng

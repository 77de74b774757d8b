#pragma once
// Names of things that level data points at: sprites in the atlas, sound
// clips, templates (prefabs) and layer masks.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct Sprite {
    std::string name;  // "" draws nothing, as does "Transparent"
    bool empty() const { return name.empty() || name == "Transparent"; }
    bool operator==(const Sprite&) const = default;
};

struct AudioClip {
    std::string name;  // sound file stem under assets/sounds (generated)
    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

struct Prefab {
    std::string name;  // assets/prefabs/<name>.json
    bool empty() const { return name.empty(); }
    bool operator==(const Prefab&) const = default;
};

// Up to 32 named layers, listed in assets/layers.json.
struct LayerMask {
    uint32_t bits = 0;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    static LayerMask everything() { return {0xFFFFFFFFu}; }
    bool operator==(const LayerMask&) const = default;
};

namespace layers {
// Layer index by name, or -1.
int fromName(const std::string& name);
const std::string& name(int layer);
LayerMask mask(std::initializer_list<const char*> names);
// Replaces the layer table (index = position). Called by the loader at start.
void set(const std::vector<std::string>& names);
}  // namespace layers

}  // namespace eng

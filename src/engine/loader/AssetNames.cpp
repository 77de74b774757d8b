#include "engine/loader/AssetNames.h"

#include "engine/io/Files.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Prefabs.h"

namespace eng {

namespace {

bool& checking() {
    static bool on = false;
    return on;
}

// The atlas index is read here when no frame has been drawn yet; without
// one (the atlas not built) sprites cannot be checked.
bool haveAtlas() {
    static bool tried = false;
    if (atlas().empty() && !tried) {
        tried = true;
        atlas().loadIndex();
    }
    return !atlas().empty();
}

}  // namespace

void setAssetNameChecks(bool on) { checking() = on; }

std::string missingAsset(FieldKind kind, const std::string& name) {
    if (!checking() || name.empty()) return "";
    switch (kind) {
        case FieldKind::Sprite:
            if (Sprite{name}.empty() || !haveAtlas() || atlas().has(name)) return "";
            return "no sprite \"" + name + "\" in the atlas (no art named " + name + ".svg)";
        case FieldKind::Clip:
            if (assetExists("sounds/" + name + ".sfx") || assetExists("sounds/" + name + ".wav")) return "";
            return "no sound clip \"" + name + "\" (no sounds/" + name + ".sfx)";
        case FieldKind::Prefab:
            if (prefabs().loaded(name) || assetExists("prefabs/" + name + ".json")) return "";
            return "no template \"" + name + "\" (no prefabs/" + name + ".json)";
        default: return "";
    }
}

}  // namespace eng

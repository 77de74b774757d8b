#pragma once
// Which sprites a prefab, scene or animator controller names, so a check can
// fail on a name the atlas lacks before the game ever shows a blank.
//
// A value names sprites when its key is "sprite", "sprites" or "frames", or
// ends in "Sprite" or "Sprites" ("pressedSprite"), or is a field of Sprite
// type of the component type that the object's "type" names; the value is a
// string or a list of strings (objects inside are searched the same way).
// Tiled-style properties {"name": "sprite", "value": "carrot"} count too.
// "" names no sprite.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Atlas;
class Registry;

struct SpriteReference {
    std::string name;
    std::string where;  // the path in the file: "children[1].components[0].sprite"
};

std::vector<SpriteReference> spriteReferences(const nlohmann::json& doc, const Registry& types);

// One line per missing sprite, naming the file, the sprite and where.
std::vector<std::string> missingSprites(const nlohmann::json& doc, const std::string& file, const Atlas& atlas,
                                        const Registry& types);

}  // namespace eng

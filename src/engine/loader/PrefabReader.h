#pragma once
// Reads templates (prefabs) and the objects of screen scenes from JSON:
//
//   { "name": "Tornado", "tag": "Untagged", "layer": "Default", "active": true,
//     "position": [0, 0], "rotation": 0, "scale": [1, 1],
//     "components": [ { "type": "BoxCollider2D", "size": [1, 2], "isTrigger": true } ],
//     "children": [ { "prefab": "Spark", "position": [0, 1],
//                     "fields": { "SpriteRenderer": { "sortingOrder": 3 } } } ] }
//
// References inside one file are {"$ref": "Child/Path"}, a path of names
// from the file's root object ("" or "." is the root itself).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/AssetFiles.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneData.h"

namespace eng {

class PrefabReader {
public:
    // The template library's reader: <folder><Name>.json.
    static PrefabLibrary::Reader fromFolder(DataPath folder);

    // A whole template file, checked by building it once.
    static ObjectDesc readFile(const DataPath& file);

    // One object. A template's root has the key "." and its children the
    // paths below it; a scene's top objects are keyed by their own names.
    // display is the path of names shown in messages.
    static ObjectDesc parseObject(const nlohmann::json& j, const std::string& file, const std::string& parentKey,
                                  const std::string& parentDisplay, bool templateRoot);

    // A copy of a template placed at key in another file: its own keys and
    // references move below key so that they stay unique there.
    static ObjectDesc instance(const std::string& prefab, const std::string& key);

    // Sets field of the component "Type" or "Child/Path/Type" of an instance.
    // Throws naming where when the instance has no such component or field.
    static void overrideField(ObjectDesc& instance, const std::string& component, const std::string& field,
                              const nlohmann::json& value, const std::string& where);

    // Every reference names exactly one object of these descriptions.
    static void checkReferences(const std::vector<ObjectDesc>& roots, const std::string& file);

    // Parses JSON text, naming the file on error.
    static nlohmann::json parseJson(const std::string& text, const std::string& file);

    // The key of a child of parentKey.
    static std::string childKey(const std::string& parentKey, const std::string& name);
};

}  // namespace eng

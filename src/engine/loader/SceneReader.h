#pragma once
// Reads a screen scene (menus, story, the level card) from JSON:
//   { "name": "MainScreen", "objects": [ object, ... ] }
// Objects are written as in templates; references are paths of names from
// the top objects ("Canvas/Start").
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/AssetFiles.h"
#include "engine/scene/SceneData.h"

namespace eng {

struct SceneDesc {
    std::string name;
    std::vector<ObjectDesc> objects;
};

class SceneReader {
public:
    // Throws LoadError naming the file, the object and the field.
    static SceneDesc readFile(const DataPath& file);
    static SceneDesc parse(const std::string& text, const std::string& file);

private:
    static SceneDesc read(const nlohmann::json& j, const std::string& file);
};

}  // namespace eng

#pragma once
// Reads a level made in the Tiled editor (JSON map, .tmj) into object
// descriptions. docs/levels.md tells the conventions a designer follows.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/AssetFiles.h"
#include "engine/scene/SceneData.h"

namespace eng {

struct LevelDesc {
    std::string name;  // the scene name: the map file's stem ("1-3")
    std::vector<ObjectDesc> objects;
    // Map properties that no component takes, by name.
    nlohmann::json properties = nlohmann::json::object();
};

class TiledReader {
public:
    // Throws LoadError naming the file, the object (name or Tiled id) and
    // the property or field.
    static LevelDesc readFile(const DataPath& file);
    static LevelDesc parse(const std::string& text, const DataPath& file);
    static LevelDesc parse(const nlohmann::json& map, const DataPath& file);
};

}  // namespace eng

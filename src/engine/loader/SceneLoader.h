#pragma once
// Turns a scene name into a scene: "MainScreen" is scenes/MainScreen.json,
// "1-3" is the level 1-3.tmj found anywhere under levels/ (through the
// asset manifest), and a path ending in .tmj or .json is read as it is.
#include <memory>
#include <string>

#include "engine/io/AssetFiles.h"
#include "engine/io/Errors.h"
#include "engine/scene/Scene.h"

namespace eng {

class SceneLoader {
public:
    // Reads the layer table and the layer collision rules, and points the
    // template library at prefabs/.
    // Safe to call more than once.
    static void setUp();
    // layers.json: the list of layer names, index = position (32 at most).
    static void loadLayers(const DataPath& file = {"layers.json", FileOrigin::Assets});
    static void parseLayers(const std::string& text, const std::string& file);
    // physics.json (optional): pairs of layers whose objects never collide
    // nor touch, {"ignoreLayerCollisions": [["Enemy", "Enemy"], ...]}. The
    // file is the whole table: pairs it does not name collide.
    static void loadPhysicsRules(const DataPath& file = {"physics.json", FileOrigin::Assets});
    static void parsePhysicsRules(const std::string& text, const std::string& file);

    // Throws LoadError naming the file, the object and the field.
    static std::unique_ptr<Scene> load(const std::string& nameOrPath);
    // The asset path of a level by scene name; "" when there is none.
    static std::string findLevel(const std::string& name);
    // Builds a scene from a level or scene file.
    static std::unique_ptr<Scene> loadFile(const DataPath& file);
};

// For Engine::setSceneFactory; calls SceneLoader::setUp.
SceneFactory makeSceneFactory();

}  // namespace eng

/*
 * Reads a screen scene's JSON text into a description that is not yet built. The public entry
 * points lead to one private step, which checks the keys and the name, has PrefabReader parse each
 * top object, and checks references last.
 */
#include "engine/loader/SceneReader.h"

#include "engine/io/Errors.h"
#include "engine/loader/PrefabReader.h"

namespace eng {

SceneDesc SceneReader::readFile(const DataPath& file) {
    auto bytes = readData(file);
    if (!bytes) throw LoadError(file.path + ": no such scene file");
    return parse(*bytes, file.path);
}

SceneDesc SceneReader::parse(const std::string& text, const std::string& file) {
    // Type errors that the JSON library throws while objects are read become LoadErrors with the
    // file's name; a LoadError passes through unchanged.
    try {
        return read(PrefabReader::parseJson(text, file), file);
    } catch (const nlohmann::json::exception& e) {
        throw LoadError(file + ": " + e.what());
    }
}

SceneDesc SceneReader::read(const nlohmann::json& j, const std::string& file) {
    if (!j.is_object()) throw LoadError(file + ": a scene is a JSON object {\"name\": ..., \"objects\": [...]}");
    // Both keys may be left out, so without this check a misspelt "objects" would quietly give an
    // empty scene.
    for (auto& [k, v] : j.items())
        if (k != "name" && k != "objects") throw LoadError(file + ": unknown key \"" + k + "\"");
    SceneDesc scene;
    scene.name = fileStem(file);
    if (j.contains("name")) {
        if (!j["name"].is_string()) throw LoadError(file + ": \"name\" expects a string");
        scene.name = j["name"].get<std::string>();
        // Scenes are loaded by file name and then known by this name; two
        // names for one scene would break a reload of the active scene.
        if (scene.name != fileStem(file))
            throw LoadError(file + ": \"name\" is \"" + scene.name + "\" but the file is named " + fileStem(file));
    }
    if (j.contains("objects")) {
        if (!j["objects"].is_array()) throw LoadError(file + ": \"objects\" expects a list");
        for (auto& o : j["objects"]) scene.objects.push_back(PrefabReader::parseObject(o, file, "", "", false));
    }
    // Waits until all objects are parsed, since a reference may point to an object further down
    // the list.
    PrefabReader::checkReferences(scene.objects, file);
    return scene;
}

}  // namespace eng

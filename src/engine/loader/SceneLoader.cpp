/*
 * Prepares the global tables that scene data relies on, then turns a scene name or path into a
 * built scene. Set-up comes first and in a fixed order: layer names, then the collision rules that
 * are written in those names, then the template reader and the asset name checks. After that a
 * name is resolved to one file, the file's kind picks the Tiled or the scene reader, and both give
 * object descriptions that end in the same build step. Bad data throws LoadError, and the layer
 * and rule tables are replaced only once their whole file has been checked.
 */
#include "engine/loader/SceneLoader.h"

#include <set>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/loader/AssetNames.h"
#include "engine/loader/PrefabReader.h"
#include "engine/loader/SceneReader.h"
#include "engine/loader/TiledReader.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Ui.h"

namespace eng {

namespace {

// Bounds both the length of the layer list and the table of pairs cleared in parsePhysicsRules, so
// the two must change together; the error text in parseLayers spells the number out.
constexpr size_t kMaxLayers = 32;

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The file is set before the objects are built and also starts the list handed to buildObjects.
// The UI check comes last because it works on the built roots, not on their descriptions.
std::unique_ptr<Scene> build(const std::string& name, const std::vector<ObjectDesc>& objects, const std::string& file) {
    auto scene = std::make_unique<Scene>(name);
    scene->setFile(file);
    auto roots = buildObjects(*scene, objects, nullptr, {file});
    checkUiData(roots, file);
    return scene;
}

}  // namespace

void SceneLoader::loadLayers(const DataPath& file) {
    // A missing layer file is an error, unlike a missing physics file; the longer message is for
    // assets, where the cause may be that they were not built.
    auto bytes = readData(file);
    if (!bytes && file.origin == FileOrigin::Assets)
        throw LoadError(file.path + ": not found in " + assetRootsText() +
                        " (build the game's assets, or install the game)");
    if (!bytes) throw LoadError(file.path + ": not found");
    parseLayers(*bytes, file.path);
}

void SceneLoader::parseLayers(const std::string& text, const std::string& file) {
    nlohmann::json j = PrefabReader::parseJson(text, file);
    if (!j.is_array()) throw LoadError(file + ": expects a list of layer names");
    if (j.size() > kMaxLayers) throw LoadError(file + ": names " + std::to_string(j.size()) + " layers, 32 at most");
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string at = file + ": layer " + std::to_string(i);
        if (!j[i].is_string() || j[i].get<std::string>().empty()) throw LoadError(at + ": expects a name");
        std::string n = j[i].get<std::string>();
        // The position in the list is the layer's index, so a name listed twice would stand for
        // two indexes: ["Default", "Enemy", "Default"] fails at layer 2.
        if (!seen.insert(n).second) throw LoadError(at + ": \"" + n + "\" is listed twice");
        names.push_back(n);
    }
    // Reached only when the whole list has passed, so a bad entry leaves the current layer table
    // in place.
    layers::set(names);
}

void SceneLoader::loadPhysicsRules(const DataPath& file) {
    auto bytes = readData(file);
    // A missing file counts as an empty object, which still clears the pairs ignored before.
    parsePhysicsRules(bytes ? *bytes : "{}", file.path);
}

void SceneLoader::parsePhysicsRules(const std::string& text, const std::string& file) {
    nlohmann::json j = PrefabReader::parseJson(text, file);
    if (!j.is_object()) throw LoadError(file + ": expects {\"ignoreLayerCollisions\": [[\"A\", \"B\"], ...]}");
    for (auto& [key, value] : j.items())
        if (key != "ignoreLayerCollisions") throw LoadError(file + ": unknown key \"" + key + "\"");
    std::vector<std::pair<int, int>> pairs;
    if (j.contains("ignoreLayerCollisions")) {
        const nlohmann::json& list = j["ignoreLayerCollisions"];
        if (!list.is_array()) throw LoadError(file + ": ignoreLayerCollisions expects a list of layer pairs");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = file + ": ignoreLayerCollisions[" + std::to_string(i) + "]";
            const nlohmann::json& pair = list[i];
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                throw LoadError(at + ": expects two layer names, got " + pair.dump());
            // Names are resolved against the current layer table, so the layers must be loaded
            // before the rules; a negative index means the name is unknown.
            int a = layers::fromName(pair[0].get<std::string>());
            int b = layers::fromName(pair[1].get<std::string>());
            for (const auto& [name, layer] : {std::pair{pair[0], a}, std::pair{pair[1], b}})
                if (layer < 0) throw LoadError(at + ": unknown layer " + name.dump());
            pairs.emplace_back(a, b);
        }
    }
    // Checked whole before anything changes, so a broken file leaves the rules as they were.
    for (int a = 0; a < static_cast<int>(kMaxLayers); ++a)
        for (int b = a; b < static_cast<int>(kMaxLayers); ++b) physics2d::ignoreLayerCollision(a, b, false);
    // Comes after the loop has cleared all 528 pairs (32 * 33 / 2, a layer with itself included),
    // so pairs from an earlier file do not linger.
    for (auto [a, b] : pairs) physics2d::ignoreLayerCollision(a, b, true);
}

void SceneLoader::setUp() {
    loadLayers();
    loadPhysicsRules();
    prefabs().setReader(PrefabReader::fromFolder({"prefabs/", FileOrigin::Assets}));
    // Data read from here on names the game's own sprites, clips and templates.
    setAssetNameChecks(true);
}

std::string SceneLoader::findLevel(const std::string& name) {
    std::vector<std::string> found;
    // "1-3" matches a path such as levels/world/1-3.tmj: the folder below levels/ does not count,
    // which is why two levels can clash and are then all listed in the error.
    for (const std::string& path : assetManifest())
        if (path.rfind("levels/", 0) == 0 && endsWith(path, ".tmj") && fileStem(path) == name) found.push_back(path);
    if (found.size() > 1) {
        std::string all;
        for (auto& f : found) all += (all.empty() ? "" : ", ") + f;
        throw LoadError("scene \"" + name + "\": several levels have that name: " + all);
    }
    return found.empty() ? "" : found[0];
}

std::unique_ptr<Scene> SceneLoader::loadFile(const DataPath& file) {
    auto bytes = readData(file);
    if (!bytes) throw LoadError(file.path + ": not found");
    // Tiled may save maps as .json too; its maps say what they are.
    bool map = endsWith(file.path, ".tmj");
    // A .json file is parsed here just to see its top-level type and again by the reader that is
    // chosen. Anything but an object goes on to SceneReader, whose error tells the expected form.
    if (!map) {
        nlohmann::json j = PrefabReader::parseJson(*bytes, file.path);
        map = j.is_object() && j.value("type", std::string()) == "map";
    }
    if (map) {
        LevelDesc level = TiledReader::parse(*bytes, file);
        return build(level.name, level.objects, file.path);
    }
    SceneDesc scene = SceneReader::parse(*bytes, file.path);
    return build(scene.name, scene.objects, file.path);
}

std::unique_ptr<Scene> SceneLoader::load(const std::string& name) {
    if (endsWith(name, ".tmj") || endsWith(name, ".json")) {
        DataPath onDisk{name, FileOrigin::Disk};
        // A file on disk wins over an asset of the same path. If neither exists, loadFile reports
        // the path as not found.
        return loadFile(readData(onDisk) ? onDisk : DataPath{name, FileOrigin::Assets});
    }
    std::string screen = "scenes/" + name + ".json";
    // A screen is tried before the levels, so it hides a level of the same name.
    if (assetExists(screen)) return loadFile({screen, FileOrigin::Assets});
    std::string level = findLevel(name);
    if (level.empty()) {
        std::string why;
        if (assetManifest().empty())
            why = " (no asset manifest in " + assetRootsText() + ": build the game's assets, or install the game)";
        throw LoadError("scene \"" + name + "\": neither " + screen + " nor a level " + name + ".tmj under levels/" +
                        why);
    }
    return loadFile({level, FileOrigin::Assets});
}

// Set-up runs once, when the factory is made, and not on each load; an error in the layer or rule
// files therefore surfaces here.
SceneFactory makeSceneFactory() {
    SceneLoader::setUp();
    return [](const std::string& name) { return SceneLoader::load(name); };
}

}  // namespace eng

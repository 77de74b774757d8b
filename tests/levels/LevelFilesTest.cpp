// Every Tiled level under assets/levels: it loads, every template it places
// exists, and a level of the game (named like 1-2) has what every level
// needs to be played: the hero spawner, a camera kept inside the map, an
// exit, the scaffolding and a border under its pits; and the game's keys
// lie where the key plan puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loader/SceneLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "flow/DeathManager.h"
#include "flow/Exit.h"
#include "flow/SoundManager.h"
#include "game/Registration.h"
#include "heroes/PlayerManager.h"
#include "level/Key.h"
#include "level/KeyDoor.h"
#include "tests/engine/Fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = LOPKIN_ASSET_DIR;

// Object types that are areas, not templates.
const std::set<std::string> kAreaTypes = {"Water", "Slope", "Border", "DeadlyObject", "Ground", "Platform", "Wall"};

std::vector<std::string> levelFiles() {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(kAssets / "levels"))
        if (e.is_regular_file() && e.path().extension() == ".tmj")
            out.push_back(fs::relative(e.path(), kAssets).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

json readJson(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

// gid -> the tile's type, from the map's tilesets (embedded or .tsj).
std::map<int, std::string> tileTypes(const json& map, const fs::path& mapFile) {
    std::map<int, std::string> out;
    for (auto& entry : map.value("tilesets", json::array())) {
        int first = entry.value("firstgid", 1);
        json ts = entry.contains("source") ? readJson(mapFile.parent_path() / entry["source"].get<std::string>()) : entry;
        for (auto& t : ts.value("tiles", json::array())) {
            std::string type = t.value("type", t.value("class", std::string()));
            if (!type.empty()) out[first + t.value("id", 0)] = type;
        }
    }
    return out;
}

struct Placed {
    int id;
    std::string type;
};

// Every object of every object layer, in groups too, with the type it
// takes (its own, else its tile's).
void placedObjects(const json& layers, const std::map<int, std::string>& tiles, std::vector<Placed>& out) {
    for (auto& l : layers) {
        if (l.value("type", "") == "group") placedObjects(l["layers"], tiles, out);
        if (l.value("type", "") != "objectgroup") continue;
        for (auto& o : l["objects"]) {
            std::string type = o.value("type", o.value("class", std::string()));
            if (type.empty() && o.contains("gid")) {
                auto it = tiles.find(static_cast<int>(o["gid"].get<uint32_t>() & 0x0FFFFFFFu));
                if (it != tiles.end()) type = it->second;
            }
            out.push_back({o.value("id", 0), type});
        }
    }
}

// The levels of the game are named by stage and level, like 1-2.
std::vector<std::string> gameLevelFiles() {
    std::vector<std::string> out;
    for (const std::string& f : levelFiles())
        if (std::regex_match(fs::path(f).stem().string(), std::regex("[0-9]+-[0-9]+"))) out.push_back(f);
    return out;
}

template <class T>
std::vector<T*> all(const eng::Scene& scene) {
    std::vector<T*> out;
    for (auto& g : scene.objects())
        for (T* c : g->getComponents<T>()) out.push_back(c);
    return out;
}

class LevelFile : public test::EngineTest, public ::testing::WithParamInterface<std::string> {
protected:
    LevelFile() {
        game::registerGame(eng::registry());
        eng::SceneLoader::setUp();
    }
    fs::path path() const { return kAssets / GetParam(); }
};

TEST_P(LevelFile, EveryTemplateItPlacesExists) {
    const json map = readJson(path());
    std::vector<Placed> placed;
    placedObjects(map["layers"], tileTypes(map, path()), placed);
    for (const Placed& p : placed) {
        if (p.type.empty() || kAreaTypes.count(p.type)) continue;
        EXPECT_TRUE(fs::is_regular_file(kAssets / "prefabs" / (p.type + ".json")))
            << GetParam() << ": object " << p.id << " is a \"" << p.type << "\", but there is no prefabs/" << p.type
            << ".json";
    }
}

TEST_P(LevelFile, Loads) {
    try {
        auto scene = eng::SceneLoader::loadFile({path().string(), eng::FileOrigin::Disk});
        EXPECT_FALSE(scene->objects().empty());
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

using GameLevel = LevelFile;

TEST_P(GameLevel, HasWhatEveryLevelNeeds) {
    std::unique_ptr<eng::Scene> scene;
    try {
        scene = eng::SceneLoader::loadFile({path().string(), eng::FileOrigin::Disk});
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    const json map = readJson(path());
    float unit = 1;
    for (auto& p : map.value("properties", json::array()))
        if (p["name"] == "unitsPerTile") unit = p["value"].get<float>();
    const eng::Vec2 size{map["width"].get<float>() * unit, map["height"].get<float>() * unit};

    auto spawners = all<PlayerManager>(*scene);
    ASSERT_EQ(spawners.size(), 1u) << "one hero spawner";
    EXPECT_EQ(spawners[0]->gameObject()->name(), "PlayerManager");
    EXPECT_TRUE(spawners[0]->joystickControl) << "the spawner hands the heroes the on-screen joystick";

    auto cameras = all<eng::Camera>(*scene);
    ASSERT_EQ(cameras.size(), 1u);
    const eng::Camera& cam = *cameras[0];
    EXPECT_EQ(cam.follow.get(), spawners[0]->gameObject()) << "the camera follows the hero through its spawner";
    EXPECT_TRUE(cam.useBounds);
    EXPECT_EQ(cam.boundsMin, (eng::Vec2{0, 0}));
    EXPECT_EQ(cam.boundsMax, size) << "the camera is kept inside the map";

    EXPECT_FALSE(all<Exit>(*scene).empty()) << "a way out";
    EXPECT_EQ(all<DeathManager>(*scene).size(), 1u);
    EXPECT_EQ(all<SoundManager>(*scene).size(), 1u);

    // A solid border under the whole map: a hero falling into any pit dies.
    float covered = 0;
    for (eng::Collider2D* c : all<eng::Collider2D>(*scene)) {
        if (c->gameObject()->tag() != "Border" || c->isTrigger()) continue;
        eng::Bounds b = c->bounds();
        if (b.max.y <= 0 && b.min.x <= 0 && b.max.x >= size.x) covered = size.x;
    }
    EXPECT_EQ(covered, size.x) << "a Border below the bottom of the map, across its width";
}

// Exactly five keys open the secret door, so the levels hold one key each
// in the five levels of the plan (docs/levels.md) and no more anywhere; a
// level with a key stores it at every way out, and one level has the door.
class GameKeys : public test::EngineTest {
protected:
    GameKeys() {
        game::registerGame(eng::registry());
        eng::SceneLoader::setUp();
    }
};

TEST_F(GameKeys, OneKeyInEachLevelOfThePlanAndTheDoorIn4_3) {
    const std::set<std::string> plan = {"1-3", "2-2", "3-2", "4-1", "4-2"};
    std::vector<std::string> doors;
    int keys = 0;
    for (const std::string& file : gameLevelFiles()) {
        const std::string level = fs::path(file).stem().string();
        std::unique_ptr<eng::Scene> scene;
        try {
            scene = eng::SceneLoader::loadFile({(kAssets / file).string(), eng::FileOrigin::Disk});
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        const size_t here = all<Key>(*scene).size();
        keys += static_cast<int>(here);
        EXPECT_EQ(here, plan.count(level) ? 1u : 0u) << level;
        if (!all<KeyDoor>(*scene).empty()) doors.push_back(level);
        if (here == 0) continue;
        for (Exit* exit : all<Exit>(*scene))
            if (!exit->keyDoor && !exit->bossKey) {
                EXPECT_TRUE(exit->key) << level << ": the exit \"" << exit->gameObject()->name()
                                       << "\" would let its key go (a KeyExit keeps it)";
            }
    }
    EXPECT_LE(keys, KeyDoor::kKeysToOpen);
    EXPECT_EQ(doors, std::vector<std::string>{"4-3"});
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string n = fs::path(info.param).parent_path().filename().string() + "_" + fs::path(info.param).stem().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFile, ::testing::ValuesIn(levelFiles()), caseName);
INSTANTIATE_TEST_SUITE_P(Levels, GameLevel, ::testing::ValuesIn(gameLevelFiles()), caseName);

}  // namespace

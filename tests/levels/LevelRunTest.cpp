// Scripted runs through whole levels, as the headless runner plays them: the
// rabbit gets from the start to the exit without dying (in a boss arena, the
// exit is the key the beaten boss leaves), on the keyboard and on a game
// controller, and the level hands over to the scene that comes next with the
// save record moved on, the keys it took stored. The secret door's run
// starts 4-3 with five keys stored and leaves through the door for stage 5;
// with four or six the same run finds no way through.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "engine/io/Files.h"

#include "engine/app/Headless.h"
#include "engine/app/Launcher.h"
#include "engine/input/InputScript.h"
#include "engine/loader/SceneLoader.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "flow/Exit.h"
#include "flow/SaveData.h"
#include "flow/SaveManager.h"
#include "heroes/Controller2D.h"
#include "heroes/Heroes.h"
#include "tests/flow/FlowFixture.h"

namespace {

struct RunCase {
    const char* level;
    double seconds;                      // the script is done well before this
    const char* script = nullptr;        // tests/levels/SCRIPT.input; by default the level's own
    int storedKeys = -1;                 // a record at the level with these keys is there first
    bool pad = false;                    // played on a game controller instead of the keyboard
    bool bossKey = false;                // the way out is the key a beaten boss leaves
    bool door = false;                   // the way out is the secret door
    uint64_t seed = eng::kHeadlessSeed;  // as --seed gives it (a boss's random jumps follow it)
    const char* next = "SceneLoader";    // the scene the cleared level leads to
    int stage = 1, levelNo = 0;          // the record after the clear
    int keys = 0;                        // keys stored by then
};

// The same script on a controller: the d-pad for the arrows and S, A for Space.
std::string onTheController(const std::string& script) {
    const std::map<std::string, std::string> pad = {
        {"Left", "PadLeft"}, {"Right", "PadRight"}, {"Up", "PadUp"}, {"Down", "PadDown"}, {"S", "PadDown"}, {"Space", "PadA"}};
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string time, verb, key;
        words >> time >> verb >> key;
        if (auto it = pad.find(key); it != pad.end()) line = time + " " + verb + " " + it->second;
        out += line + "\n";
    }
    return out;
}

std::string scriptFile(const char* name) { return std::string(LOPKIN_TEST_DATA) + "/../levels/" + name + ".input"; }

// The record a first start of the level writes (the duck chosen, the rabbit
// in play, three lives), holding `keys` keys: as a player arrives with them.
void storeRecordAt(const std::string& level, int keys) {
    SaveManager record;
    ASSERT_EQ(std::sscanf(level.c_str(), "%d-%d", &record.stageNo, &record.levelNo), 2) << level;
    record.companionNo = 1;
    record.lifeCount = 3;
    record.keyNo = keys;
    ASSERT_TRUE(SaveData::SaveGame(record));
}

// As a fresh run starts: no key held over from an earlier run, the clock
// (with its physics steps) from zero, and the seed the headless runner sets
// before it loads the level (the bosses' jumps and the gorilla's monkeys
// follow it).
void freshRun(uint64_t seed) {
    eng::input().clear();
    eng::clock() = eng::Clock{};
    eng::Random::seed(seed);
}

class LevelRun : public ::testing::TestWithParam<RunCase> {
protected:
    test::HeadlessGame game_;  // no save file yet: the level's spawner writes one
};

TEST_P(LevelRun, TheScriptTakesTheRabbitToTheExit) {
    const RunCase& c = GetParam();
    if (c.storedKeys >= 0) storeRecordAt(c.level, c.storedKeys);
    freshRun(c.seed);
    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow(c.level);

    eng::HeadlessOptions run;
    const std::string file = scriptFile(c.script ? c.script : c.level);
    run.script = c.pad ? eng::InputScript::parse(onTheController(eng::readFile(file).value_or("")), file)
                       : eng::InputScript::load(file);
    run.seconds = c.seconds;
    bool died = false, left = false;
    double clearedAt = -1;
    std::string nextScene;
    run.beforeFrame = [&](long frame) {
        const double now = static_cast<double>(frame) / run.fps;
        if (engine.scene().name() != c.level) {
            // Once cleared, the level gives way to the next scene; before, that is a fault.
            if (clearedAt < 0) left = true;
            nextScene = engine.scene().name();
            engine.quitRequested = true;
            return;
        }
        died = died || heroes::anyHeroDead();
        if (Exit::levelCleared && clearedAt < 0) clearedAt = now;
        if (clearedAt >= 0 && now > clearedAt + 8) engine.quitRequested = true;
    };
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);
    EXPECT_FALSE(died) << "the rabbit died on the way";
    EXPECT_FALSE(left) << "the level was left before its exit";
    EXPECT_GE(clearedAt, 0) << "the exit was not reached in " << c.seconds << " s";
    EXPECT_EQ(Exit::bossStage, c.bossKey) << (c.bossKey ? "the boss was not beaten" : "");
    EXPECT_EQ(Exit::keyStage, c.door) << (c.door ? "the way out was not the secret door" : "");
    if (clearedAt >= 0) RecordProperty("clearedAt", std::to_string(clearedAt));
    EXPECT_EQ(nextScene, c.next);
    std::optional<GameData> record = SaveData::LoadGame();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->stageNo, c.stage);
    EXPECT_EQ(record->levelNo, c.levelNo);
    EXPECT_EQ(record->keyNo, c.keys);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRun,
                         ::testing::Values(RunCase{.level = "1-1", .seconds = 200, .levelNo = 2},
                                           RunCase{.level = "1-2", .seconds = 200, .levelNo = 3},
                                           RunCase{.level = "1-1", .seconds = 200, .pad = true, .levelNo = 2},
                                           // key 1 of the five that open the secret door
                                           RunCase{.level = "1-3", .seconds = 300, .levelNo = 4, .keys = 1},
                                           // a boss key: the next stage begins with the companion choice
                                           RunCase{.level = "1-4", .seconds = 200, .bossKey = true, .next = "Companion",
                                                   .stage = 2, .levelNo = 1},
                                           RunCase{.level = "2-1", .seconds = 200, .stage = 2, .levelNo = 2},
                                           RunCase{.level = "2-2", .seconds = 200, .stage = 2, .levelNo = 3},
                                           // key 2, and the first key kept on top of it
                                           RunCase{.level = "2-2", .seconds = 200, .script = "2-2-key", .stage = 2,
                                                   .levelNo = 3, .keys = 1},
                                           RunCase{.level = "2-2", .seconds = 200, .script = "2-2-key", .storedKeys = 1,
                                                   .stage = 2, .levelNo = 3, .keys = 2},
                                           RunCase{.level = "2-3", .seconds = 200, .stage = 2, .levelNo = 4},
                                           RunCase{.level = "2-4", .seconds = 200, .bossKey = true, .next = "Companion",
                                                   .stage = 3, .levelNo = 1},
                                           RunCase{.level = "3-1", .seconds = 200, .stage = 3, .levelNo = 2},
                                           RunCase{.level = "3-2", .seconds = 250, .stage = 3, .levelNo = 3},
                                           // key 3 up the balconies and back onto the roof, and the first
                                           // two kept on top of it
                                           RunCase{.level = "3-2", .seconds = 250, .script = "3-2-key", .stage = 3,
                                                   .levelNo = 3, .keys = 1},
                                           RunCase{.level = "3-2", .seconds = 250, .script = "3-2-key", .storedKeys = 2,
                                                   .stage = 3, .levelNo = 3, .keys = 3},
                                           RunCase{.level = "3-3", .seconds = 250, .stage = 3, .levelNo = 4},
                                           RunCase{.level = "3-4", .seconds = 120, .bossKey = true, .next = "Companion",
                                                   .stage = 4, .levelNo = 1},
                                           RunCase{.level = "4-1", .seconds = 200, .stage = 4, .levelNo = 2},
                                           RunCase{.level = "4-1", .seconds = 200, .script = "4-1-key", .storedKeys = 3,
                                                   .stage = 4, .levelNo = 2, .keys = 4},
                                           RunCase{.level = "4-2", .seconds = 200, .stage = 4, .levelNo = 3},
                                           RunCase{.level = "4-2", .seconds = 200, .script = "4-2-key", .storedKeys = 4,
                                                   .stage = 4, .levelNo = 3, .keys = 5},
                                           RunCase{.level = "4-3", .seconds = 200, .stage = 4, .levelNo = 4},
                                           // five keys walked past the secret door: the ordinary way on
                                           RunCase{.level = "4-3", .seconds = 200, .storedKeys = 5, .stage = 4, .levelNo = 4,
                                                   .keys = 5},
                                           // five keys through it: the level card of stage 5, level 1 (where
                                           // 5-1's resetter spends them)
                                           RunCase{.level = "4-3", .seconds = 60, .script = "4-3-door", .storedKeys = 5,
                                                   .door = true, .stage = 5, .levelNo = 1, .keys = 5},
                                           RunCase{.level = "4-4", .seconds = 120, .bossKey = true, .next = "Companion",
                                                   .stage = 5, .levelNo = 1}),
                         [](const auto& info) {
                             const RunCase& c = info.param;
                             std::string n = c.script ? c.script : c.level;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             if (c.storedKeys >= 0) n += "_With" + std::to_string(c.storedKeys) + "Keys";
                             return "Level" + n + (c.pad ? "OnAController" : "");
                         });

// Four keys, or six, leave the secret door shut: the door run's script
// takes the rabbit up onto the door's branch and past the door, and there
// is no way through.
class ShutDoor : public ::testing::TestWithParam<int> {
protected:
    test::HeadlessGame game_;
};

TEST_P(ShutDoor, TheDoorRunFindsNoWayThrough) {
    const int keys = GetParam();
    storeRecordAt("4-3", keys);
    freshRun(eng::kHeadlessSeed);
    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow("4-3");
    eng::GameObject* ceremony = nullptr;
    for (auto& g : engine.scene().objects())
        if (g->name() == "Ceremony") ceremony = g.get();
    ASSERT_NE(ceremony, nullptr) << "4-3 has its secret door";

    eng::HeadlessOptions run;
    run.script = eng::InputScript::load(scriptFile("4-3-door"));
    run.seconds = 16;  // up on the branch at 12 s, past the door by 13
    bool atTheDoor = false, shown = false, left = false;
    run.beforeFrame = [&](long) {
        if (engine.scene().name() != "4-3") {
            left = true;
            engine.quitRequested = true;
            return;
        }
        shown = shown || ceremony->activeSelf();
        if (eng::GameObject* hero = engine.scene().findWithTag("Player")) {
            const eng::Vec3 at = hero->transform().position();
            atTheDoor = atTheDoor || (at.y > 5 && std::fabs(at.x - 12.5f) < 0.5f);
        }
    };
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);
    EXPECT_TRUE(atTheDoor) << "the script took the rabbit up to the door";
    EXPECT_FALSE(shown) << "no key scene";
    EXPECT_FALSE(left);
    EXPECT_FALSE(Exit::levelCleared);
    EXPECT_FALSE(heroes::anyHeroDead());
    EXPECT_EQ(Controller2D::keyNo, keys);
    std::optional<GameData> record = SaveData::LoadGame();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->stageNo, 4);
    EXPECT_EQ(record->levelNo, 3);
}

INSTANTIATE_TEST_SUITE_P(Keys, ShutDoor, ::testing::Values(4, 6),
                         [](const auto& info) { return "With" + std::to_string(info.param) + "Keys"; });

// Walking back from the start meets the map's left edge instead of falling
// out of the level, where nothing would ever end the fall.
class LevelEdge : public ::testing::TestWithParam<const char*> {
protected:
    test::HeadlessGame game_;
};

TEST_P(LevelEdge, TheHeroCannotLeaveByTheLeft) {
    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow(GetParam());
    eng::HeadlessOptions run;
    run.script = eng::InputScript::parse("0.2 press Left\n", "left.input");
    run.seconds = 4;
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);
    eng::GameObject* hero = eng::findWithTag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_GE(hero->transform().position().x, 0);
    EXPECT_GT(hero->transform().position().y, 2);
    EXPECT_FALSE(heroes::anyHeroDead());
}

// The gorilla's arena is held by its screen walls instead.
INSTANTIATE_TEST_SUITE_P(Levels, LevelEdge, ::testing::Values("1-1", "1-2", "2-1", "2-2", "2-3", "3-1", "3-2", "3-3"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return "Level" + n;
                         });

}  // namespace

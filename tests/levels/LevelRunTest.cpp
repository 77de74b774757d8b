// Scripted runs through whole levels, as the headless runner plays them: the
// rabbit gets from the start to the exit without dying (in a boss arena, the
// exit is the key the beaten boss leaves), on the keyboard and on a game
// controller, and the level hands over to the scene that comes next with the
// save record moved on.
#include <gtest/gtest.h>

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
#include "heroes/Heroes.h"
#include "tests/flow/FlowFixture.h"

namespace {

struct RunCase {
    const char* level;
    double seconds;                      // the script is done well before this
    bool pad = false;                    // played on a game controller instead of the keyboard
    bool bossKey = false;                // the way out is the key a beaten boss leaves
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

class LevelRun : public ::testing::TestWithParam<RunCase> {
protected:
    test::HeadlessGame game_;  // no save file yet: the level's spawner writes one
};

TEST_P(LevelRun, TheScriptTakesTheRabbitToTheExit) {
    const RunCase& c = GetParam();
    // As a fresh run starts: no key held over from an earlier run, the clock
    // (with its physics steps) from zero, and the seed the headless runner
    // sets before it loads the level (the bosses' jumps and the gorilla's
    // monkeys follow it).
    eng::input().clear();
    eng::clock() = eng::Clock{};
    eng::Random::seed(c.seed);
    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow(c.level);

    eng::HeadlessOptions run;
    const std::string file = std::string(LOPKIN_TEST_DATA) + "/../levels/" + c.level + ".input";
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
                                           RunCase{.level = "1-3", .seconds = 300, .levelNo = 4, .keys = 1},
                                           // a boss key: the next stage begins with the companion choice
                                           RunCase{.level = "1-4", .seconds = 200, .bossKey = true, .next = "Companion",
                                                   .stage = 2, .levelNo = 1},
                                           RunCase{.level = "2-1", .seconds = 200, .stage = 2, .levelNo = 2},
                                           RunCase{.level = "2-2", .seconds = 200, .stage = 2, .levelNo = 3},
                                           RunCase{.level = "2-3", .seconds = 200, .stage = 2, .levelNo = 4},
                                           RunCase{.level = "2-4", .seconds = 200, .bossKey = true, .next = "Companion",
                                                   .stage = 3, .levelNo = 1},
                                           RunCase{.level = "4-1", .seconds = 200, .stage = 4, .levelNo = 2},
                                           RunCase{.level = "4-2", .seconds = 200, .stage = 4, .levelNo = 3},
                                           RunCase{.level = "4-3", .seconds = 200, .stage = 4, .levelNo = 4},
                                           RunCase{.level = "4-4", .seconds = 120, .bossKey = true, .next = "Companion",
                                                   .stage = 5, .levelNo = 1}),
                         [](const auto& info) {
                             std::string n = info.param.level;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return "Level" + n + (info.param.pad ? "OnAController" : "");
                         });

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
INSTANTIATE_TEST_SUITE_P(Levels, LevelEdge, ::testing::Values("1-1", "1-2", "2-1", "2-2", "2-3"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return "Level" + n;
                         });

}  // namespace

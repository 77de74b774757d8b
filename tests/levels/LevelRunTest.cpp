// Scripted runs through whole levels, as the headless runner plays them: the
// rabbit gets from the start to the exit without dying, on the keyboard and
// on a game controller.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/io/Files.h"

#include "engine/app/Headless.h"
#include "engine/input/InputScript.h"
#include "engine/loader/SceneLoader.h"
#include "flow/Exit.h"
#include "heroes/Heroes.h"
#include "tests/flow/FlowFixture.h"

namespace {

struct RunCase {
    const char* level;
    double seconds;      // the script is done well before this
    bool pad = false;    // played on a game controller instead of the keyboard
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
    run.beforeFrame = [&](long frame) {
        const double now = static_cast<double>(frame) / run.fps;
        if (engine.scene().name() != c.level) {
            left = true;
            return;
        }
        died = died || heroes::anyHeroDead();
        if (Exit::levelCleared && clearedAt < 0) clearedAt = now;
        if (clearedAt >= 0 && now > clearedAt + 1) engine.quitRequested = true;
    };
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);
    EXPECT_FALSE(died) << "the rabbit died on the way";
    EXPECT_FALSE(left) << "the level was left before its exit";
    EXPECT_GE(clearedAt, 0) << "the exit was not reached in " << c.seconds << " s";
    if (clearedAt >= 0) RecordProperty("clearedAt", std::to_string(clearedAt));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRun,
                         ::testing::Values(RunCase{"1-1", 200}, RunCase{"1-2", 200}, RunCase{"1-1", 200, true}),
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

INSTANTIATE_TEST_SUITE_P(Levels, LevelEdge, ::testing::Values("1-1", "1-2"), [](const auto& info) {
    std::string n = info.param;
    for (char& ch : n)
        if (ch == '-') ch = '_';
    return "Level" + n;
});

}  // namespace

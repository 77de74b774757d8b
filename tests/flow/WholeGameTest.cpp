// The whole game in one run, as the headless runner plays it by hand: from a
// fresh data folder through the title, a new game, the story, the companion
// choices and every level in the order of its route, to the ending and back
// to the title with the save record cleared. Each route's script is composed
// from the levels' own scripted runs (tools/route/compose.py), every scene
// seeded as those runs are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bosses/Vantor.h"
#include "engine/app/Headless.h"
#include "engine/app/Launcher.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loader/SceneLoader.h"
#include "engine/ui/Text.h"
#include "flow/SaveData.h"
#include "heroes/Controller2D.h"
#include "heroes/Heroes.h"
#include "tests/flow/FlowFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoutes = fs::path(LOPKIN_TEST_DATA) / ".." / "wholegame";

// The scenes of a route, in order.
std::vector<std::string> routeScenes(const fs::path& route) {
    std::vector<std::string> out;
    std::ifstream in(route);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string scene;
        if (words >> scene) out.push_back(scene);
    }
    return out;
}

bool showsText(eng::Scene& scene, const std::string& text) {
    for (auto& g : scene.objects())
        if (auto* t = g->getComponent<eng::Text>(); t && g->activeInHierarchy() && t->text == text) return true;
    return false;
}

// The scripts a route names that are not there yet (a stage still to come).
std::vector<std::string> missingScripts(const fs::path& route) {
    std::vector<std::string> out;
    std::ifstream in(route);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string scene, script;
        if (words >> scene >> script && script != "-" && !fs::exists(route.parent_path() / script)) out.push_back(script);
    }
    return out;
}

// When the last scene comes in, as the composed script's header says.
double routeSeconds(const fs::path& script) {
    std::ifstream in(script);
    const std::string mark = "# The last scene of the route comes in at ";
    for (std::string line; std::getline(in, line) && line.rfind("#", 0) == 0;)
        if (line.rfind(mark, 0) == 0) return std::stod(line.substr(mark.size()));
    ADD_FAILURE() << script << " does not say when its last scene comes in: compose it again";
    return 0;
}

struct RouteCase {
    const char* name;  // tests/wholegame/<name>.route and .input (composed from it)
    bool keys;         // takes the five keys and the locked door
    int manorCompanion = 0;  // the companion in the record in stage 5 (1 the duck, 3 the cat)
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name << ".route"; }

class WholeGame : public ::testing::TestWithParam<RouteCase> {
protected:
    test::HeadlessGame game_;  // a fresh data folder, no preferences
};

TEST_P(WholeGame, FromANewGameToTheEndAndBackToTheTitle) {
    const fs::path route = kRoutes / (std::string(GetParam().name) + ".route");
    const std::vector<std::string> expected = routeScenes(route);
    ASSERT_GE(expected.size(), 2u);
    if (const std::vector<std::string> missing = missingScripts(route); !missing.empty()) {
        std::string names;
        for (const std::string& m : missing) names += " " + m;
        GTEST_SKIP() << route.filename().string() << " names scripts that are not there yet:" << names;
    }

    eng::input().clear();
    eng::clock() = eng::Clock{};
    eng::Engine engine;
    engine.setSceneFactory(eng::seedingEachScene(eng::makeSceneFactory(), eng::kHeadlessSeed));
    std::vector<std::string> arrived;
    std::vector<std::optional<GameData>> records;  // on disk as each scene came in
    engine.onSceneChanged = [&](eng::Scene& s) {
        if (s.name() == "SceneLoader") return;
        arrived.push_back(s.name());
        records.push_back(SaveData::LoadGame());
        // Done, or off the route (a level again after a death, say): no use going on.
        if (arrived.size() >= expected.size() || arrived.back() != expected[arrived.size() - 1])
            engine.quitRequested = true;
    };
    engine.loadSceneNow(eng::kFirstScene);

    eng::HeadlessOptions run;
    run.script = eng::InputScript::load((kRoutes / (std::string(GetParam().name) + ".input")).string());
    // A minute past where the composer saw the last scene come in; it stops
    // as that scene comes in.
    run.seconds = routeSeconds(kRoutes / (std::string(GetParam().name) + ".input")) + 60;
    int deaths = 0, mostKeys = 0;
    bool wasDead = false, theEnd = false;
    run.beforeFrame = [&](long) {
        const bool dead = heroes::anyHeroDead();
        if (dead && !wasDead) ++deaths;
        wasDead = dead;
        mostKeys = std::max(mostKeys, Controller2D::keyNo);
        if (engine.scene().name() == "Outro") theEnd = theEnd || showsText(engine.scene(), "THE END!");
    };
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);

    EXPECT_EQ(arrived, expected) << "the scenes as they came in, the level cards left out";
    EXPECT_EQ(deaths, 0);
    if (expected.back() != "MainScreen" || std::find(expected.begin(), expected.end(), "Outro") == expected.end())
        return;  // a route that does not reach the ending yet

    EXPECT_TRUE(theEnd) << "the ending's last line";
    // The final fight began with a game to save and left none.
    const auto fight = std::find(arrived.begin(), arrived.end(), "5-3");
    ASSERT_NE(fight, arrived.end());
    const std::optional<GameData>& before = records[static_cast<size_t>(fight - arrived.begin())];
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->stageNo, 5);
    EXPECT_EQ(before->levelNo, 3);
    std::optional<GameData> after = SaveData::LoadGame();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(test::valuesOf(*after), (test::Values{0, 0, 0, 0, 0, 0, 0, 0}));
    // Back on the title, there is nothing to continue.
    engine.frame(1.0f / 60);
    eng::GameObject* cont = engine.scene().findAny("Continue");
    ASSERT_NE(cont, nullptr);
    for (int frame = 0; frame < 240; ++frame) engine.frame(1.0f / 60);
    EXPECT_FALSE(cont->activeInHierarchy());

    // The manor spends whatever keys were brought; only all five open the
    // locked door, which leads straight from 4-3 to it.
    const auto manor = std::find(arrived.begin(), arrived.end(), "5-1");
    ASSERT_NE(manor, arrived.end());
    const std::optional<GameData>& afterManor = records[static_cast<size_t>(manor - arrived.begin()) + 1];
    ASSERT_TRUE(afterManor.has_value());
    EXPECT_EQ(afterManor->keyNo, 0);
    EXPECT_EQ(afterManor->companionNo, GetParam().manorCompanion) << "the companion chosen last";
    if (GetParam().keys) {
        EXPECT_EQ(mostKeys, 5);
        EXPECT_EQ(*(manor - 1), "4-3");
    } else {
        EXPECT_LT(mostKeys, 5);
        EXPECT_EQ(*(manor - 1), "Companion");
        EXPECT_NE(std::find(arrived.begin(), arrived.end(), "4-4"), arrived.end()) << "the wolf";
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, WholeGame,
                         ::testing::Values(RouteCase{"whole-game", false, 3}, RouteCase{"whole-game-keys", true, 1},
                                           RouteCase{"partial", false}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

}  // namespace

// The whole game flow as a player meets it, played by the headless runner
// from a script over the real screens and level data: a new game from a
// fresh data folder, the story skipped, a companion chosen, level 1-1 paused
// and resumed, three falls into its first pit, the game over, a rewarded
// advert watched to its end, and 1-1 again with one life.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Headless.h"
#include "engine/base/Time.h"
#include "engine/input/InputScript.h"
#include "engine/io/Preferences.h"
#include "engine/loader/SceneLoader.h"
#include "flow/IntroManager.h"
#include "flow/PausePlay.h"
#include "flow/SaveData.h"
#include "heroes/Heroes.h"
#include "services/Adverts.h"
#include "tests/flow/FlowFixture.h"

namespace {

using test::Values;

// Stage 1, level 1, Quadle along, the rabbit in play, no carrots or score kept.
Values withLives(int lives) { return {0, 1, 1, 1, 0, 0, lives, 0}; }

// A scene as it came in, and the save record on disk at that moment.
struct Arrival {
    std::string scene;
    std::optional<Values> record;
    bool operator==(const Arrival&) const = default;
};

void PrintTo(const Arrival& a, std::ostream* os) {
    *os << a.scene << " [";
    if (a.record)
        for (size_t i = 0; i < a.record->size(); ++i) *os << (i ? " " : "") << (*a.record)[i];
    else
        *os << "no record";
    *os << "]";
}

class PlayThrough : public ::testing::Test {
protected:
    test::HeadlessGame game_;  // no save file and no preferences yet
};

TEST_F(PlayThrough, NewGameToGameOverAndAWatchedAdvertBackIntoTheLevel) {
    ASSERT_FALSE(std::filesystem::exists(SaveData::path()));

    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    // A restart keeps the level's name, so each scene is counted as it comes
    // in rather than by watching the name change.
    std::vector<Arrival> arrivals;
    engine.onSceneChanged = [&](eng::Scene& s) {
        std::optional<GameData> d = SaveData::LoadGame();
        arrivals.push_back({s.name(), d ? std::optional<Values>(test::valuesOf(*d)) : std::nullopt});
    };
    engine.loadSceneNow(eng::kFirstScene);

    eng::HeadlessOptions run;
    run.script = eng::InputScript::load(std::string(LOPKIN_TEST_DATA) + "/../flow/playthrough.input");
    run.seconds = 72;

    // While paused, game time and the rabbit stand still from the first
    // paused frame on (the frame of the touch itself still ran at full speed).
    struct Still {
        double time;
        eng::Vec3 hero;
    };
    std::optional<Still> still;
    long pausedFrames = 0;
    bool frozen = true;
    int deaths = 0;
    bool wasDead = false, rewardedShown = false;
    run.beforeFrame = [&](long) {
        eng::GameObject* hero = engine.scene().findWithTag("Player");
        if (PausePlay::paused && hero) {
            ++pausedFrames;
            const Still now{eng::Time::time(), hero->transform().position()};
            if (!still) still = now;
            frozen = frozen && eng::Time::timeScale() == 0 && now.time == still->time && now.hero.x == still->hero.x &&
                     now.hero.y == still->hero.y;
        }
        const bool dead = heroes::anyHeroDead();
        if (dead && !wasDead) ++deaths;
        wasDead = dead;
        rewardedShown = rewardedShown || Adverts::showing() == Adverts::Showing::Rewarded;
    };
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);

    const Values fresh = {0, 0, 0, 0, 0, 0, 0, 0};  // the title writes one when there is none
    const Values newGame = {0, 1, 1, 0, 0, 0, 3, 0};
    const std::vector<Arrival> expected = {
        {"MainScreen", fresh},         {"Intro", newGame},    {"Companion", newGame}, {"SceneLoader", withLives(3)},
        {"1-1", withLives(3)},         {"1-1", withLives(2)}, {"1-1", withLives(1)},  {"GameOver", withLives(0)},
        {"SceneLoader", withLives(1)}, {"1-1", withLives(1)},
    };
    EXPECT_EQ(arrivals, expected);
    EXPECT_EQ(deaths, 3);

    EXPECT_GT(pausedFrames, 0) << "the pause button did not pause";
    EXPECT_TRUE(frozen) << "game time or the rabbit moved while paused";
    EXPECT_FALSE(PausePlay::paused);

    EXPECT_TRUE(rewardedShown);
    EXPECT_EQ(Adverts::showing(), Adverts::Showing::None);

    // The continue left the player in the level with the record on disk.
    EXPECT_EQ(engine.scene().name(), "1-1");
    std::optional<GameData> last = SaveData::LoadGame();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(test::valuesOf(*last), withLives(1));

    // The story marks itself seen in the preferences file.
    EXPECT_EQ(IntroManager::introNo, 1);
    eng::Preferences::reload();
    EXPECT_EQ(eng::Preferences::getInt("introPlayed"), 1);
}

}  // namespace

// The scripted run of the final fight, as the headless runner plays it: the
// rabbit lands on the villain three times without dying, the victory plays
// out and the ending story comes next, with the save record cleared.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bosses/Vantor.h"
#include "engine/app/Headless.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loader/SceneLoader.h"
#include "flow/SaveData.h"
#include "heroes/Heroes.h"
#include "tests/flow/FlowFixture.h"

namespace {

class FinalFightRun : public ::testing::Test {
protected:
    test::HeadlessGame game_;  // no save file yet: the level's spawner writes one
};

TEST_F(FinalFightRun, ThreeLandingsBeatHimAndTheEndingFollows) {
    // As a fresh run starts: no key held over, the clock from zero, seeded
    // as the runner seeds it.
    eng::input().clear();
    eng::clock() = eng::Clock{};
    eng::Random::seed(eng::kHeadlessSeed);
    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow("5-3");

    eng::HeadlessOptions run;
    run.script = eng::InputScript::load(std::string(LOPKIN_TEST_DATA) + "/../levels/5-3.input");
    run.seconds = 90;
    bool died = false;
    double beatenAt = -1, endingAt = -1;
    int lifeLost = 0, lastLife = Vantor::kLives;
    run.beforeFrame = [&](long frame) {
        const double now = static_cast<double>(frame) / run.fps;
        if (engine.scene().name() != "5-3") {
            if (endingAt < 0) endingAt = now;
            engine.quitRequested = true;
            return;
        }
        died = died || heroes::anyHeroDead();
        if (Vantor::canStart && Vantor::life < lastLife) {
            lifeLost += lastLife - Vantor::life;
            lastLife = Vantor::life;
        }
        if (Vantor::isDead && beatenAt < 0) beatenAt = now;
    };
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);
    EXPECT_FALSE(died) << "the rabbit died in the fight";
    EXPECT_EQ(lifeLost, 3);
    ASSERT_GE(beatenAt, 0) << "the villain was not beaten in " << run.seconds << " s";
    RecordProperty("beatenAt", std::to_string(beatenAt));
    EXPECT_EQ(engine.scene().name(), "Outro");
    // The victory takes 18.2 s from his death to the ending.
    EXPECT_NEAR(endingAt - beatenAt, 18.2, 0.1);
    std::optional<GameData> record = SaveData::LoadGame();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->stageNo, 0);
    EXPECT_EQ(record->levelNo, 0);
    EXPECT_EQ(record->lifeCount, 0);
}

}  // namespace

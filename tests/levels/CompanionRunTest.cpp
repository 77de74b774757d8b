// Scripted runs of the companions, as the headless runner plays them: in the
// companions yard each ability gets a hero where no other hero gets (every
// script is also played by the other heroes, who must fail), and 1-1 is
// played with a switch to a companion at its switch ball and the loft above.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "controls/SpinButton.h"
#include "engine/app/Headless.h"
#include "engine/input/InputScript.h"
#include "engine/loader/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "flow/Exit.h"
#include "flow/SaveData.h"
#include "flow/SaveManager.h"
#include "heroes/FlyButton.h"
#include "heroes/Heroes.h"
#include "tests/flow/FlowFixture.h"

namespace {

constexpr int kRabbit = 0;
constexpr int kDuck = 1;
constexpr int kDevil = 2;
constexpr int kCat = 3;

const char* heroName(int hero) {
    switch (hero) {
        case kDuck: return "Quadle";
        case kDevil: return "Whirlan";
        case kCat: return "Mewsel";
        default: return "Lopkin";
    }
}

// A save record that puts `hero` in play (the rabbit with the duck chosen),
// or, with `switchLater`, the rabbit with `hero` as the chosen companion.
void writeSave(int hero, bool switchLater, int stage, int level) {
    SaveManager holder;
    holder.stageNo = stage;
    holder.levelNo = level;
    holder.companionNo = hero == kRabbit ? kDuck : hero;
    holder.transformNo = hero == kRabbit || switchLater ? 0 : 1;
    holder.lifeCount = 3;
    ASSERT_TRUE(SaveData::SaveGame(holder));
}

std::string script(const std::string& name) {
    return std::string(LOPKIN_TEST_DATA) + "/../levels/" + name + ".input";
}

// Where a run got to.
struct Outcome {
    bool died = false;
    bool reached = false;   // stood by the goal marker
    bool cleared = false;   // the level's exit
    std::string heroAtGoal; // which hero got there
};

// Plays `scene` with the script until `seconds` (or a second after a clear),
// watching for the hero tagged "Player" near the marker named `goal`.
Outcome play(const char* scene, const std::string& scriptName, double seconds, const char* goal) {
    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow(scene);
    eng::HeadlessOptions run;
    run.script = eng::InputScript::load(script(scriptName));
    run.seconds = seconds;
    Outcome out;
    double clearedAt = -1;
    run.beforeFrame = [&](long frame) {
        const double now = static_cast<double>(frame) / run.fps;
        out.died = out.died || heroes::anyHeroDead();
        eng::GameObject* hero = eng::findWithTag("Player");
        eng::GameObject* marker = goal ? eng::find(goal) : nullptr;
        auto* controller = hero ? hero->getComponent<Controller2D>() : nullptr;
        if (controller && marker && !heroes::anyHeroDead() && controller->collisions.below) {
            const eng::Vec3 d = hero->transform().position() - marker->transform().position();
            if (std::fabs(d.x) < 1.5f && std::fabs(d.y) < 0.8f) {
                out.reached = true;
                out.heroAtGoal = hero->name();
            }
        }
        if (Exit::levelCleared && clearedAt < 0) clearedAt = now;
        if (clearedAt >= 0 && now > clearedAt + 1) engine.quitRequested = true;
    };
    EXPECT_EQ(eng::runHeadless(engine, run), eng::kExitOk);
    out.cleared = clearedAt >= 0;
    return out;
}

struct YardCase {
    const char* name;
    const char* script;
    const char* goal;
    int hero;
    bool reaches;
};

class CompanionYard : public ::testing::TestWithParam<YardCase> {
protected:
    CompanionYard() { FlyButton::flying = SpinButton::spinning = false; }
    test::HeadlessGame game_;
};

TEST_P(CompanionYard, OnlyTheAbilityGetsThere) {
    const YardCase& c = GetParam();
    writeSave(c.hero, false, 0, 0);
    const Outcome out = play("companions", c.script, 25, c.goal);
    EXPECT_EQ(out.reached, c.reaches) << heroName(c.hero) << " and " << c.goal;
    if (c.reaches) {
        EXPECT_FALSE(out.died);
        EXPECT_EQ(out.heroAtGoal, heroName(c.hero));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CompanionYard,
    ::testing::Values(YardCase{"DuckFliesToTheLedge", "yard-quadle", "Duck goal", kDuck, true},
                      YardCase{"RabbitCannotFly", "yard-quadle", "Duck goal", kRabbit, false},
                      YardCase{"CatCannotFly", "yard-quadle", "Duck goal", kCat, false},
                      YardCase{"DevilCannotFly", "yard-quadle", "Duck goal", kDevil, false},
                      YardCase{"CatClimbsTheShaft", "yard-mewsel", "Cat goal", kCat, true},
                      YardCase{"RabbitCannotClimb", "yard-mewsel", "Cat goal", kRabbit, false},
                      YardCase{"DuckCannotClimb", "yard-mewsel", "Cat goal", kDuck, false},
                      YardCase{"DevilCannotClimb", "yard-mewsel", "Cat goal", kDevil, false},
                      YardCase{"DevilSpinsThroughTheWalkers", "yard-whirlan", "Devil goal", kDevil, true},
                      YardCase{"RabbitDoesNotPassTheWalkers", "yard-whirlan", "Devil goal", kRabbit, false},
                      YardCase{"DuckDoesNotPassTheWalkers", "yard-whirlan", "Devil goal", kDuck, false},
                      YardCase{"CatDoesNotPassTheWalkers", "yard-whirlan", "Devil goal", kCat, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompanionYardPool, TheTornadoThrowsTheWaterEnemyOut) {
    test::HeadlessGame game;
    writeSave(kRabbit, false, 0, 0);
    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow("companions");
    eng::Ref<eng::GameObject> fish = eng::find("Tornado target");
    ASSERT_TRUE(fish);
    const eng::Vec3 at = fish->transform().position();
    eng::HeadlessOptions run;
    run.script = eng::InputScript::load(script("yard-tornado"));
    run.seconds = 22;
    bool died = false;
    run.beforeFrame = [&](long) { died = died || heroes::anyHeroDead(); };
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);
    EXPECT_FALSE(died);
    EXPECT_EQ(Controller2D::score, 50);
    ASSERT_TRUE(fish);
    EXPECT_FALSE(fish->getComponent<eng::BoxCollider2D>()->enabled());
    EXPECT_FALSE(eng::approxEqual(fish->transform().position(), at));  // thrown out of its place
}

struct SwitchCase {
    const char* name;
    const char* script;
    int companion;
    const char* loft;  // the marker its ability reaches
    bool clears;       // the script goes on to the flag
};

class SwitchIn1_1 : public ::testing::TestWithParam<SwitchCase> {
protected:
    SwitchIn1_1() { FlyButton::flying = SpinButton::spinning = false; }
    test::HeadlessGame game_;
};

TEST_P(SwitchIn1_1, TheCompanionUsesItsAbilityOnTheLoft) {
    const SwitchCase& c = GetParam();
    writeSave(c.companion, true, 1, 1);
    const Outcome out = play("1-1", c.script, c.clears ? 120 : 30, c.loft);
    EXPECT_FALSE(out.died);
    EXPECT_TRUE(out.reached) << c.loft;
    EXPECT_EQ(out.heroAtGoal, heroName(c.companion));
    EXPECT_EQ(out.cleared, c.clears);
    std::optional<GameData> saved = SaveData::LoadGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->transformNo, 1);  // the switch was saved
}

INSTANTIATE_TEST_SUITE_P(
    Companions, SwitchIn1_1,
    ::testing::Values(SwitchCase{"DuckFliesUpAndClears", "1-1-quadle", kDuck, "Loft top", true},
                      SwitchCase{"CatClimbsUpAndClears", "1-1-mewsel", kCat, "Slot top", true},
                      SwitchCase{"DevilSpinsToTheTunnelsEnd", "1-1-whirlan", kDevil, "Tunnel end", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

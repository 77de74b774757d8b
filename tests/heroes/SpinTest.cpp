// The devil's spin: when it starts, its speed and gauge, what it defeats by
// touch and what can still hurt the devil while it spins.
#include "tests/heroes/HeroFixture.h"

namespace {

using eng::Key;
using Spin = test::HeroTest;

// Length of one test frame. The spin drains 1.5 of the gauge per second and rest refills 0.5, so a
// frame costs 0.025 or gives back about 0.008.
constexpr float kDt = 1.0f / 60;

// GaugeNotFull is on land with a living devil, so the gauge is the one thing that can refuse the
// spin.
enum class Where { Land, Water, Dead, GaugeNotFull };
enum class Ask { FKey, SpinButton, Nothing };

struct StartCase {
    const char* name;
    Where where;
    Ask ask;
    bool spins;
};

class SpinStart : public Spin, public ::testing::WithParamInterface<StartCase> {};

// A request has to succeed or fail within one step. The rows try both ways of asking against each
// thing that forbids a spin, plus land with no request at all.
TEST_P(SpinStart, OnLandAliveWithAFullGauge) {
    const StartCase& c = GetParam();
    Ground(-5, 5);
    if (c.where == Where::Water) Area("Water", {0, 1}, {6, 2});
    Whirlan* devil = Devil();
    ASSERT_NE(devil, nullptr);
    // Gives the contacts time to set inWater; the assertion below stops the case if the setup did
    // not take.
    Steps(2);
    ASSERT_EQ(Whirlan::state.inWater, c.where == Where::Water);
    if (c.where == Where::Dead) Whirlan::state.isDead = true;
    if (c.where == Where::GaugeNotFull) {
        // Both values are set because a gauge below 3 goes with canSpin false. One step refills
        // about 0.008, so 2.5 can't become full during the step under test.
        Whirlan::spinDuration = 2.5f;
        devil->canSpin = false;
    }
    if (c.ask == Ask::FKey) Press(Key::F);
    if (c.ask == Ask::SpinButton) SpinButton::spinning = true;
    Step();
    EXPECT_EQ(devil->spinning, c.spins);
    if (c.spins) {
        // canSpin drops as soon as the spin starts, so a second request can't refill or restart
        // it.
        EXPECT_FALSE(devil->canSpin);
        EXPECT_FLOAT_EQ(devil->motor.moveSpeed, 5);
        // The frame that starts the spin already drains the gauge: 3 − 1.5/60 = 2.975.
        EXPECT_FLOAT_EQ(Whirlan::spinDuration, 3 - 1.5f * kDt);
        EXPECT_EQ(devil->gameObject()->getComponent<eng::AudioSource>()->playCount(), 1);  // the whirl
    }
    // In water the F key sends the tornado instead.
    EXPECT_EQ(Whirlan::state.tornadoCreated, c.where == Where::Water && c.ask == Ask::FKey);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, SpinStart,
    ::testing::Values(StartCase{"LandFKey", Where::Land, Ask::FKey, true},
                      StartCase{"LandSpinButton", Where::Land, Ask::SpinButton, true},
                      StartCase{"LandNothing", Where::Land, Ask::Nothing, false},
                      StartCase{"WaterFKey", Where::Water, Ask::FKey, false},
                      StartCase{"WaterSpinButton", Where::Water, Ask::SpinButton, false},
                      StartCase{"DeadFKey", Where::Dead, Ask::FKey, false},
                      StartCase{"DeadSpinButton", Where::Dead, Ask::SpinButton, false},
                      StartCase{"GaugeNotFullFKey", Where::GaugeNotFull, Ask::FKey, false},
                      StartCase{"GaugeNotFullSpinButton", Where::GaugeNotFull, Ask::SpinButton, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Measures the walk, the spin and the walk again in one run, so the speed is seen to double from
// 2.5 to 5 and to come back.
TEST_F(Spin, RunsAtDoubleSpeedForTwoSecondsAndNeverSprints) {
    Ground(-50, 50);
    Whirlan* devil = Devil();
    // Sprint is asked for by button and by key, and both stay on, so the plain 2.5 below shows
    // that neither reaches the devil.
    SprintButton::sprint = true;
    Press(Key::LeftShift);
    Press(Key::Right);
    Steps(30);
    EXPECT_NEAR(Whirlan::state.velocity.x, 2.5f, 1e-3f);  // no sprint for the devil
    SpinButton::spinning = true;  // held: a spin does not stop on release anyway
    Step();
    ASSERT_TRUE(devil->spinning);
    Steps(10);
    EXPECT_NEAR(Whirlan::state.velocity.x, 5, 1e-3f);
    EXPECT_EQ(StateOf(devil->gameObject()), "Spin");

    // Counts the starting step and the ten after it. The cap of 1000 in the loop keeps a spin that
    // never ends from hanging the test.
    int frames = 11;
    while (devil->spinning && frames < 1000) {
        Step();
        ++frames;
    }
    // A full gauge of 3 at 1.5 per second lasts 2 seconds, or 120 frames, with two frames allowed
    // for rounding.
    EXPECT_NEAR(frames * kDt, 2, 2 * kDt);
    EXPECT_FLOAT_EQ(devil->motor.moveSpeed, 2.5f);
    EXPECT_FALSE(SpinButton::spinning);  // the request is used up
    Steps(10);
    EXPECT_NEAR(Whirlan::state.velocity.x, 2.5f, 1e-3f);
}

TEST_F(Spin, TheGaugeRefillsInSixSecondsAndIsFullOnlyAtExactlyThree) {
    Ground(-50, 50);
    Whirlan* devil = Devil();
    Tap(Key::F);
    while (devil->spinning) Step();
    // The drain goes in steps of 0.025, so the last one can land slightly below zero. The refill
    // is measured from this value and not from 0.
    const float empty = Whirlan::spinDuration;
    EXPECT_LE(empty, 0);
    // Sixty frames are one second, which must give back 0.5.
    Steps(60);
    EXPECT_NEAR(Whirlan::spinDuration, empty + 0.5f, 1e-3f);
    int frames = 60;
    while (!devil->canSpin && frames < 1000) {
        // While canSpin is still false the gauge may pass 3 by at most one frame's refill, about
        // 0.008, before it is set back.
        EXPECT_LE(Whirlan::spinDuration, 3 + 0.5f * kDt);
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 6, 3 * kDt);
    // An exact compare on purpose: when canSpin comes back the gauge must hold 3 itself, not a
    // value near it.
    EXPECT_EQ(Whirlan::spinDuration, 3);
    // A press while the gauge was filling did nothing; now it spins.
    Tap(Key::F);
    EXPECT_TRUE(devil->spinning);
}

// Both slide flags must be off once the spin runs, or the devil would be sliding and spinning
// together.
TEST_F(Spin, StartingASpinEndsASlide) {
    Ground(-50, 50);
    Whirlan* devil = Devil();
    Press(Key::Right);
    Steps(10);
    Press(Key::S);
    Step();
    ASSERT_TRUE(devil->motor.sliding);
    // S is up before the step under test, so a held slide key plays no part in the result.
    Release(Key::S);
    SpinButton::spinning = true;
    Step();
    EXPECT_TRUE(devil->spinning);
    EXPECT_FALSE(devil->motor.sliding);
    EXPECT_FALSE(devil->motor.slopeSliding);
}

TEST_F(Spin, WaterEndsTheSpinAndEmptiesTheGaugeAndTheButtonsRequestSpinsAgainLater) {
    Ground(-50, 50);
    eng::GameObject* water = Area("Water", {3, 1}, {2, 2});
    Whirlan* devil = Devil();
    SpinButton::spinning = true;
    Press(Key::Right);
    Step();
    ASSERT_TRUE(devil->spinning);
    int frames = 0;
    while (!Whirlan::state.inWater && frames < 120) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(Whirlan::state.inWater);
    // Water ends the spin at once and takes what was left of the gauge, but it does not use up the
    // button's request, unlike a spin that runs out by itself.
    EXPECT_FALSE(devil->spinning);
    EXPECT_NEAR(Whirlan::spinDuration, 0, 0.5f * kDt + 1e-6f);  // emptied, and this frame's refill
    EXPECT_TRUE(SpinButton::spinning);

    Release(Key::Right);
    // Switching the area off takes the devil out of the water without having to walk him there.
    water->setActive(false);  // out of the water
    Steps(2);
    ASSERT_FALSE(Whirlan::state.inWater);
    // The count carries on from the loop above. A refill from 0 takes about 360 frames, well
    // inside the cap of 1000.
    while (!devil->spinning && frames < 1000) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(devil->spinning);  // by itself, once the gauge was full
}

struct TouchCase {
    const char* name;
    const char* tag;
    const char* layer;
    bool spinning;
    bool slopeSliding;
    // dies is about the devil, killed about the thing he touches. Both are false when a spin just
    // shrugs off the contact.
    bool dies;
    bool killed;
};

class SpinTouch : public Spin, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(SpinTouch, SpinningDefeatsEnemiesAndShrugsOffBossesAndHazards) {
    const TouchCase& c = GetParam();
    Ground(-5, 5);
    Whirlan* devil = Devil();
    // The flags are set directly, so the start conditions don't matter and pairs such as sliding
    // while spinning can be tried.
    devil->spinning = c.spinning;
    devil->motor.slopeSliding = c.slopeSliding;
    // At 1.5 per second, 2 lasts about 80 frames. The two steps here and the 0.35 second wait
    // below fit well within that.
    Whirlan::spinDuration = 2;  // the spin goes on through the test
    eng::Ref<eng::GameObject> other = Target(c.tag, c.layer, {0.45f, 0.25f}, {0.5f, 0.5f});
    Steps(2);
    EXPECT_EQ(Whirlan::state.isDead, c.dies);
    ASSERT_TRUE(other);
    auto* box = other->getComponent<eng::BoxCollider2D>();
    // A kill switches the collider off at once, while the object stays for its death animation and
    // goes later.
    EXPECT_EQ(!box->enabled(), c.killed);
    EXPECT_EQ(Controller2D::score, c.killed ? 50 : 0);  // once, even when sliding and spinning
    if (c.killed) {
        EXPECT_EQ(StateOf(other.get()), "EnemyDeath");
        Steps(SecondsToFrames(0.35f));
        EXPECT_FALSE(other);
    }
}

// Spinning kills an Enemy and protects against Boss and DeadlyObject without harming them, but
// WaterEnemy and Border still kill the devil. Slope sliding alone defeats an Enemy as well.
INSTANTIATE_TEST_SUITE_P(
    Tags, SpinTouch,
    ::testing::Values(TouchCase{"EnemyNotSpinning", "Enemy", "Enemy", false, false, true, false},
                      TouchCase{"EnemySpinning", "Enemy", "Enemy", true, false, false, true},
                      TouchCase{"EnemySlopeSliding", "Enemy", "Enemy", false, true, false, true},
                      TouchCase{"EnemySlopeSlidingAndSpinning", "Enemy", "Enemy", true, true, false, true},
                      TouchCase{"BossNotSpinning", "Boss", "Boss", false, false, true, false},
                      TouchCase{"BossSpinning", "Boss", "Boss", true, false, false, false},
                      TouchCase{"DeadlyObjectNotSpinning", "DeadlyObject", "Default", false, false, true, false},
                      TouchCase{"DeadlyObjectSpinning", "DeadlyObject", "Default", true, false, false, false},
                      TouchCase{"WaterEnemySpinning", "WaterEnemy", "Enemy", true, false, true, false},
                      TouchCase{"BorderSpinning", "Border", "Default", true, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spin, SpinsThroughARowOfEnemies) {
    Ground(-5, 20);
    // Refs, so that enemies already destroyed read as false in the last loop.
    std::vector<eng::Ref<eng::GameObject>> row;
    for (float x : {2.0f, 3.0f, 4.0f, 5.0f}) row.push_back(Target("Enemy", "Enemy", {x, 0.25f}));
    Whirlan* devil = Devil();
    Press(Key::Right);
    Tap(Key::F);
    // Shorter than the 2 second spin, so he is protected all the way. At speed 5 he covers about 7
    // units, enough to pass the last enemy at x 5, and four kills at 50 make 200.
    Steps(SecondsToFrames(1.5f));
    EXPECT_FALSE(Whirlan::state.isDead);
    EXPECT_EQ(Controller2D::score, 200);
    for (auto& enemy : row) EXPECT_FALSE(enemy);
    EXPECT_GT(Position(devil).x, 5);
}

}  // namespace

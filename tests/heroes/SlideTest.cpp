// Flat slides and slope slides: when they start, how long they last, the
// low collider, and which way a slope sends the hero.
#include "tests/heroes/HeroFixture.h"

namespace {

using eng::Key;
using test::kFrame;
using Slide = test::HeroTest;

TEST_F(Slide, DownAtAStandstillLowersTheHeroWithoutMovingIt) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit();
    // The same collider is read before and after, so the slide has to resize this box and not swap
    // it for another.
    auto* box = hero->gameObject()->getComponent<eng::BoxCollider2D>();
    const float x = Position(hero).x;
    Press(Key::S);
    // Half a second also gives the animator time to arrive in its "Slide" state, which is checked
    // below.
    Steps(30);
    EXPECT_TRUE(hero->motor.sliding);
    EXPECT_EQ(box->size(), heroProfiles::kLopkin.sliding.size);
    EXPECT_EQ(box->offset(), heroProfiles::kLopkin.sliding.offset);
    EXPECT_FLOAT_EQ(Position(hero).x, x);
    EXPECT_NEAR(Bottom(hero), 0, 1e-4f);  // the low box still stands on the ground
    EXPECT_TRUE(hero->gameObject()->getComponent<eng::Animator>()->getBool("sliding"));
    EXPECT_EQ(StateOf(hero->gameObject()), "Slide");
    Release(Key::S);
    // A single frame after the release must bring back both the size and the offset. With only one
    // of them restored, the box would no longer fit the standing hero.
    Step();
    EXPECT_FALSE(hero->motor.sliding);
    EXPECT_EQ(box->size(), heroProfiles::kLopkin.standing.size);
    EXPECT_EQ(box->offset(), heroProfiles::kLopkin.standing.offset);
}

struct RunSlideCase {
    const char* name;
    Key direction;
    bool sprint;
    float speed;  // speed when the slide begins
};

class RunningSlide : public Slide, public ::testing::WithParamInterface<RunSlideCase> {};

TEST_P(RunningSlide, LastsUntilTheSlideSpeedRunsOut) {
    Ground(-30, 30);
    Lopkin* hero = Rabbit();
    SprintButton::sprint = GetParam().sprint;
    Press(GetParam().direction);
    // Two seconds are well past the 0.9 that a sprint needs to ramp up, so the slide begins at a
    // steady speed.
    Steps(120);
    ASSERT_NEAR(std::fabs(Lopkin::state.velocity.x), GetParam().speed, 0.05f);
    // The direction key stays down through the whole slide, so the zero input checked at the end
    // shows that the slide overrides it.
    Press(Key::S);
    float x = Position(hero).x;
    const float start = x;
    int moving = 0;
    for (int i = 0; i < 150; ++i) {
        Step();
        if (std::fabs(Position(hero).x - x) > 0.01f) ++moving;  // not the last creep of the smoothing
        x = Position(hero).x;
    }
    // The slide speed falls by 6 a second until it reaches 0.5. From 2.5 that takes 2 / 6 of a
    // second, or 20 frames; from 7 it takes 6.5 / 6, or 65 frames.
    const int expected = SecondsToFrames((GetParam().speed - 0.5f) / 6);
    EXPECT_NEAR(moving, expected, 2);
    EXPECT_TRUE(hero->motor.sliding);  // low and still until down is let go
    EXPECT_EQ(hero->motor.input.x, 0);
    // A slide goes forwards, at about the speed it began with.
    const float sign = GetParam().direction == Key::Right ? 1.0f : -1.0f;
    // The distance is the starting speed times the slide's time: about 0.83 for a run and 7.58 for
    // a sprint. The sign makes a slide to the left count as forwards.
    EXPECT_NEAR((x - start) * sign, GetParam().speed * expected * kFrame, 0.25f * GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunningSlide,
                         ::testing::Values(RunSlideCase{"Right", Key::Right, false, 2.5f},
                                           RunSlideCase{"Left", Key::Left, false, 2.5f},
                                           RunSlideCase{"SprintRight", Key::Right, true, 7},
                                           RunSlideCase{"SprintLeft", Key::Left, true, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Slide, LeftAndRightSlidesMirrorEachOther) {
    float travelled[2];
    for (int side = 0; side < 2; ++side) {
        // Each side starts in an empty scene with a new rabbit, so nothing left from the first run
        // can make the two differ.
        scene().clear();
        Ground(-30, 30);
        Lopkin* hero = Rabbit();
        const Key key = side == 0 ? Key::Right : Key::Left;
        Press(key);
        Steps(60);
        const float start = Position(hero).x;
        Press(Key::S);
        Steps(60);
        travelled[side] = Position(hero).x - start;
        Release(key);
        Release(Key::S);
        // This frame lets the releases take effect before the other side begins, so no key is
        // carried over into it.
        Step();
    }
    // The smooth-damp's overshoot rule is not quite symmetric; the slide is.
    EXPECT_NEAR(travelled[0], -travelled[1], 2e-3f);
}

struct SlopeSignCase {
    float rotation;
    float slopeAngle;  // starting from -1
};

class SlopeSign : public Slide, public ::testing::WithParamInterface<SlopeSignCase> {};

TEST_P(SlopeSign, TakenFromTheAreasTurn) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit();
    // Starting from -1 means that a result of 1 can only have come from the area.
    hero->motor.slopeAngle = -1;
    Press(Key::S);
    // The flat slide has to be under way before the area appears, or the last check could not show
    // that the slope ended it.
    Steps(3);
    ASSERT_TRUE(hero->motor.sliding);
    Area("Slope", {0, 0.3f}, {1, 0.3f}, GetParam().rotation);
    Step();
    EXPECT_TRUE(hero->motor.onSlope);
    EXPECT_EQ(hero->motor.slopeAngle, GetParam().slopeAngle);
    EXPECT_FALSE(hero->motor.sliding);  // a slope ends a flat slide
}

// Only the sign of the turn matters, not its size: 30 and 150 both give 1, -30 and -150 both give
// -1. With no turn the value stays at -1.
INSTANTIATE_TEST_SUITE_P(Turns, SlopeSign,
                         ::testing::Values(SlopeSignCase{30, 1}, SlopeSignCase{150, 1}, SlopeSignCase{-30, -1},
                                           SlopeSignCase{-150, -1}, SlopeSignCase{0, -1}));

// A ramp falling to the right with a slope area along it, turned so that
// the slide runs down it.
class SlopeRide : public Slide {
protected:
    Lopkin* OnRamp() {
        // The length along the ground follows from the height and the angle: 2 / tan 30° is about
        // 3.46.
        const float height = 2, run = height / std::tan(30 * eng::kDeg2Rad);
        Ground(-5, 0, height, height + 1);
        Ramp(run, 30, height, false);
        Ground(run, run + 40);
        // Turned by 150 degrees, the box lies along the same line as at -30, so it follows the
        // falling ramp. The positive turn also gives a slope angle of 1, which sends the slide to
        // the right.
        Area("Slope", {run / 2, height / 2 + 0.3f}, {run, 0.6f}, 150);
        rampEnd_ = run;
        // Placed on the ramp's surface, at 2 - 0.8 × tan 30°, or about y 1.54, so that three
        // frames are enough to settle.
        Lopkin* hero = Rabbit({0.8f, height - 0.8f * std::tan(30 * eng::kDeg2Rad)});
        Steps(3);
        return hero;
    }
    float rampEnd_ = 0;
};

TEST_F(SlopeRide, RunsAtFullSpeedOnTheSlopeAndDecaysAfterIt) {
    Lopkin* hero = OnRamp();
    ASSERT_TRUE(hero->motor.onSlope);
    ASSERT_TRUE(ControllerOf(hero).collisions.below);
    const float x = Position(hero).x;
    Tap(Key::S);
    EXPECT_TRUE(hero->motor.slopeSliding);
    EXPECT_FALSE(hero->motor.sliding);
    EXPECT_EQ(hero->motor.input.x, 0);
    EXPECT_FLOAT_EQ(hero->motor.slopeSlideVelocity, 20);
    EXPECT_FLOAT_EQ(Lopkin::state.velocity.x, 20);
    int frames = 0;
    // The cap of 200 frames turns a hero that never leaves the area into a failed check below
    // instead of an endless loop.
    while (frames < 200 && hero->motor.onSlope) {
        Step();
        ++frames;
        // Asked again because the step may just have left the area, and in that frame the speed
        // has already begun to fall.
        if (hero->motor.onSlope) {
            EXPECT_FLOAT_EQ(hero->motor.slopeSlideVelocity, 20);
        }
    }
    ASSERT_FALSE(hero->motor.onSlope);
    EXPECT_GT(Position(hero).x, x + 1);  // down the slope
    EXPECT_NEAR(hero->motor.slopeSlideVelocity, 20 - 40 * kFrame, 1e-4f);
    // From 20 down to 0.5 at 40 a second, then it ends.
    int decay = 1;
    // The count starts at 1 because the frame that left the area already took off 40 / 60,
    // bringing 20 down to about 19.33. The whole decay is 19.5 / 40 of a second, about 29 frames.
    while (decay < 100 && hero->motor.slopeSliding) {
        Step();
        ++decay;
    }
    EXPECT_NEAR(decay, SecondsToFrames(19.5f / 40), 2);
    EXPECT_EQ(hero->motor.input.x, 0);
    const float stop = Position(hero).x;
    Steps(10);
    EXPECT_NEAR(Position(hero).x, stop, 0.05f);
}

TEST_F(SlopeRide, AJumpEndsASlopeSlide) {
    Lopkin* hero = OnRamp();
    Tap(Key::S);
    ASSERT_TRUE(hero->motor.slopeSliding);
    Tap(Key::Space);
    EXPECT_FALSE(hero->motor.slopeSliding);
    // Checked as well as the ended slide, so a jump press that only cancels the slide without
    // lifting the hero fails.
    EXPECT_GT(Lopkin::state.velocity.y, 8);
}

}  // namespace

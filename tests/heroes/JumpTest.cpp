// The jump model: its numbers, a full jump, the cut on release, and the
// jump button's request.
#include "tests/heroes/HeroFixture.h"

namespace {

using test::kFrame;
using Jump = test::HeroTest;

TEST_F(Jump, ModelNumbersFromTheJumpHeights) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit();
    // The numbers hang together: 8.8 squared / (2 * 17.6) is a height of 2.2, and the root of 2 *
    // 17.6 * 1.75 is 7.849. The tests below expect these two heights from a full and a tapped
    // jump.
    EXPECT_FLOAT_EQ(hero->motor.gravity, -17.6f);
    EXPECT_FLOAT_EQ(Lopkin::state.maxJumpVelocity, 8.8f);
    EXPECT_NEAR(Lopkin::state.minJumpVelocity, 7.849f, 1e-3f);
    EXPECT_FLOAT_EQ(hero->motor.moveSpeed, 2.5f);
}

TEST_F(Jump, FullJumpPeaksAtItsHeightAndLands) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit();
    const float start = Bottom(hero);
    Press(eng::Key::Space);
    Step();
    // The launch frame already takes off one frame of gravity, about 0.293, which leaves 8.507.
    EXPECT_NEAR(Lopkin::state.velocity.y, 8.8f - 17.6f * kFrame, 1e-4f);
    float apex = start;
    // Up and down takes 2 * 8.8 / 17.6 = 1 second, or 60 frames, so 90 frames are enough to land
    // and come to rest.
    for (int i = 0; i < 90; ++i) {
        Step();
        apex = std::max(apex, Bottom(hero));
    }
    // Within one frame's step of the model's height.
    EXPECT_NEAR(apex - start, 2.2f, 8.8f * kFrame);
    EXPECT_TRUE(ControllerOf(hero).collisions.below);
    EXPECT_NEAR(Bottom(hero), start, 1e-4f);
}

struct CutCase {
    const char* name;
    int releaseAfter;  // frames of rise before Space goes up
    bool cut;
};

class JumpCut : public Jump, public ::testing::WithParamInterface<CutCase> {};

TEST_P(JumpCut, ReleaseCutsOnlyAFasterRise) {
    Ground(-5, 5);
    Rabbit();
    Press(eng::Key::Space);
    Steps(GetParam().releaseAfter);
    const float before = Lopkin::state.velocity.y;
    Release(eng::Key::Space);
    Step();
    // A cut sets the speed to the minimum and gravity then acts in the same frame, so either way
    // one frame of gravity comes off.
    const float expected = (GetParam().cut ? Lopkin::state.minJumpVelocity : before) - 17.6f * kFrame;
    EXPECT_NEAR(Lopkin::state.velocity.y, expected, 1e-4f);
}

// After n frames the speed is 8.8 - 0.293 * n. Three frames leave 7.92, just above the cut speed
// of 7.849, and four leave 7.63, just below it, where a cut would speed him up. After 40 frames he
// is falling at about 2.9.
INSTANTIATE_TEST_SUITE_P(Release, JumpCut,
                         ::testing::Values(CutCase{"RightAway", 1, true}, CutCase{"ThirdFrame", 3, true}, CutCase{"FourthFrame", 4, false},
                                           CutCase{"SlowerThanTheCut", 10, false}, CutCase{"Falling", 40, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Jump, TapGivesALowerJump) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit();
    const float start = Bottom(hero);
    Tap(eng::Key::Space);
    float apex = start;
    for (int i = 0; i < 90; ++i) {
        Step();
        apex = std::max(apex, Bottom(hero));
    }
    // The key goes up only at the start of the second frame. The first frame at full speed adds
    // about 0.14 to the 1.75, which the tolerance of 0.2 allows for.
    EXPECT_NEAR(apex - start, 1.75f, 0.2f);
    EXPECT_LT(apex - start, 2.0f);
}

TEST_F(Jump, NoJumpInTheAir) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit({0, 3});
    // One more frame of falling before the press, so the tap clearly comes in mid-air.
    Step();
    Tap(eng::Key::Space);
    EXPECT_LT(Lopkin::state.velocity.y, 0);
    EXPECT_FALSE(ControllerOf(hero).collisions.below);
}

// The on-screen button's request: acted on at once on the ground, dropped
// once the hero falls in the air.
TEST_F(Jump, ButtonRequestOnTheGroundJumpsThatFrame) {
    Ground(-5, 5);
    Rabbit();
    // Sets the request directly, with no key involved, and expects the same launch speed as a
    // press of Space.
    JumpButton::scaleJump = true;
    JumpButton::canJump = false;
    Step();
    EXPECT_NEAR(Lopkin::state.velocity.y, 8.8f - 17.6f * kFrame, 1e-4f);
}

struct RequestCase {
    const char* name;
    float height;    // feet above the ground when the request is made
    float velocity;  // vertical speed then
    bool canJump;    // the button already released
};

class JumpRequest : public Jump, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(JumpRequest, MadeInTheAirNeverCarriesOverToTheLanding) {
    Ground(-5, 5);
    Lopkin* hero = Rabbit({0, GetParam().height});
    // Set after Rabbit() returns, because the frame run in there has already changed the speed.
    Lopkin::state.velocity.y = GetParam().velocity;
    JumpButton::scaleJump = true;
    JumpButton::canJump = GetParam().canJump;
    bool landed = false, jumpedAgain = false;
    // By the model the rising case lands after about 0.63 seconds and the falling one after 0.42,
    // so 120 frames leave more than a second to catch a late jump. Once he has landed, a single
    // frame off the ground counts as one.
    for (int i = 0; i < 120; ++i) {
        Step();
        if (ControllerOf(hero).collisions.below) landed = true;
        else if (landed) jumpedAgain = true;
    }
    EXPECT_TRUE(landed);
    EXPECT_FALSE(jumpedAgain);
    EXPECT_FALSE(JumpButton::scaleJump);
}

INSTANTIATE_TEST_SUITE_P(Air, JumpRequest,
                         ::testing::Values(RequestCase{"Rising", 1, 4, false}, RequestCase{"Falling", 2, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Jump, RequestKeptWhileRising) {
    Ground(-5, 5);
    Rabbit({0, 1});
    // One frame of gravity brings 6 down to about 5.7, so he is still rising and the request must
    // not have been dropped yet.
    Lopkin::state.velocity.y = 6;
    JumpButton::scaleJump = true;
    JumpButton::canJump = false;
    Step();
    EXPECT_TRUE(JumpButton::scaleJump);
}

}  // namespace

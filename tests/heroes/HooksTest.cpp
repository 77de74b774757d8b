// Where a companion's ability plugs into the shared frame.
#include "tests/heroes/HeroFixture.h"

namespace {

using eng::Key;
using Hooks = test::HeroTest;

TEST_F(Hooks, AbilityStepsRunAfterTheMoveInOrder) {
    Ground(-5, 5);
    test::ProfiledHero* hero = Hero(heroProfiles::kMewsel);
    std::vector<std::string> calls;
    float yAtAnimate = 0;
    // Notes the height at the moment the hook runs, which tells whether the hero had already been
    // moved in that frame.
    hero->motor.hooks.animate = [&] {
        calls.push_back("animate");
        yAtAnimate = hero->transform().position().y;
    };
    hero->motor.hooks.afterSlide = [&] { calls.push_back("afterSlide"); };
    hero->motor.hooks.afterWater = [&] { calls.push_back("afterWater"); };
    hero->motor.hooks.jumpRequested = [&] { calls.push_back("jumpRequested"); };
    // Lifted off the ground so that the frame has a fall to show; standing still, the height would
    // be the same before and after the move.
    hero->transform().setPosition(hero->transform().position() + eng::Vec3{0, 0.5f, 0});
    const float before = hero->transform().position().y;
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"animate", "afterSlide", "afterWater"}));
    EXPECT_LT(yAtAnimate, before);  // the move came first
    calls.clear();
    Tap(Key::Space);
    // A key press reaches jumpRequested ahead of the animation and the later steps of the same
    // frame.
    EXPECT_EQ(calls.front(), "jumpRequested");
}

TEST_F(Hooks, JumpRequestedRunsBeforeTheOrdinaryJump) {
    Ground(-5, 5);
    test::ProfiledHero* hero = Hero(heroProfiles::kMewsel);
    float seen = -1;
    // Samples the vertical speed inside the hook: still below 1 there, yet above 8 once the frame
    // is over, so the launch lies between the two.
    hero->motor.hooks.jumpRequested = [&] { seen = test::ProfiledHero::state.velocity.y; };
    JumpButton::scaleJump = true;
    Step();
    EXPECT_LT(seen, 1);  // not yet launched
    EXPECT_GT(test::ProfiledHero::state.velocity.y, 8);
}

struct KeepCase {
    const char* name;
    bool keep;
};

class KeepRequest : public Hooks, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepRequest, AHeldRequestSurvivesTheFallOnlyWhileTheAbilityKeepsIt) {
    Ground(-5, 5);
    // Three units up, he is still in the air after the three frames below, so no landing can use
    // up the request.
    test::ProfiledHero* hero = Hero(heroProfiles::kMewsel, {0, 3});
    hero->motor.hooks.keepJumpRequest = [&] { return GetParam().keep; };
    JumpButton::scaleJump = true;
    // The button counts as still held, which leaves the hook's answer as the only difference
    // between the two cases.
    JumpButton::canJump = false;
    Steps(3);
    EXPECT_EQ(JumpButton::scaleJump, GetParam().keep);
}

INSTANTIATE_TEST_SUITE_P(Keep, KeepRequest, ::testing::Values(KeepCase{"Kept", true}, KeepCase{"Expires", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

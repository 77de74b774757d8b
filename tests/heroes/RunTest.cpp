// Running, sprinting, reading the joystick and arrows, and which way each
// hero turns.
#include "tests/heroes/HeroFixture.h"

namespace {

using eng::Key;
using test::kFrame;
using Running = test::HeroTest;

using ProfiledRun = test::HeroTest;

TEST_F(Running, RunsAtRunningSpeed) {
    Ground(-10, 10);
    Lopkin* hero = Rabbit();
    Press(Key::Right);
    Steps(60);
    EXPECT_NEAR(Lopkin::state.velocity.x, 2.5f, 1e-3f);
    // A full second at 2.5 units a second; the tolerance leaves room for the smoothed start.
    EXPECT_NEAR(Position(hero).x, 2.5f, 0.1f);
    EXPECT_EQ(hero->transform().localScale().x, 1);
    Release(Key::Right);
    Press(Key::Left);
    // Half a second has to be enough for the smoothing to turn 2.5 into -2.5.
    Steps(30);
    EXPECT_NEAR(Lopkin::state.velocity.x, -2.5f, 1e-3f);
    EXPECT_EQ(hero->transform().localScale().x, -1);
}

struct SprintCase {
    const char* name;
    const HeroProfile* profile;
    bool shift;
    bool toggle;
    float speed;  // running speed after 1.5 s
    bool sprinting;
};

class Sprint : public ProfiledRun, public ::testing::WithParamInterface<SprintCase> {};

TEST_P(Sprint, ShiftOrTheOnScreenToggleSprints) {
    Ground(-20, 20);
    test::ProfiledHero* hero = Hero(*GetParam().profile);
    // The toggle is a static value shared with the on-screen button, so it is set for every case,
    // also when it is off.
    SprintButton::sprint = GetParam().toggle;
    Press(Key::Right);
    if (GetParam().shift) Press(Key::LeftShift);
    // The ramp from 2.5 to 7 at 5 a second takes 0.9 seconds, which leaves 0.6 for the smoothed
    // velocity to catch up.
    Steps(90);
    EXPECT_NEAR(Lopkin::state.velocity.x, 0, 0);  // another class's state stays untouched
    EXPECT_NEAR(test::ProfiledHero::state.velocity.x, GetParam().speed, 0.05f);
    EXPECT_EQ(hero->motor.sprinting, GetParam().sprinting);
}

// kWhirlan gets both the key and the toggle and still runs at 2.5, so the profile has the last
// word on sprinting.
INSTANTIATE_TEST_SUITE_P(
    Heroes, Sprint,
    ::testing::Values(SprintCase{"Toggle", &heroProfiles::kLopkin, false, true, 7, true},
                      SprintCase{"ShiftAlone", &heroProfiles::kLopkin, true, false, 7, true},
                      SprintCase{"ShiftAndToggle", &heroProfiles::kLopkin, true, true, 7, true},
                      SprintCase{"Neither", &heroProfiles::kLopkin, false, false, 2.5f, false},
                      SprintCase{"DuckToggle", &heroProfiles::kQuadle, false, true, 7, true},
                      SprintCase{"DevilNeverSprints", &heroProfiles::kWhirlan, true, true, 2.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Running, LettingGoOfShiftEndsTheSprint) {
    Ground(-20, 20);
    Rabbit();
    Press(Key::Right);
    Press(Key::LeftShift);
    Steps(90);
    ASSERT_NEAR(Lopkin::state.velocity.x, 7, 0.05f);
    Release(Key::LeftShift);
    Steps(60);  // the run's speed change is smoothed
    EXPECT_NEAR(Lopkin::state.velocity.x, 2.5f, 0.05f);
}

TEST_F(Running, SprintRampsPastFiveAndSurvivesAJump) {
    Ground(-20, 20);
    Lopkin* hero = Rabbit();
    SprintButton::sprint = true;
    Press(Key::Right);
    Steps(SecondsToFrames(0.45f));
    EXPECT_FALSE(hero->motor.sprinting);  // 2.5 + 5 × 0.45 is not above 5 yet
    // After 0.55 seconds the speed is 2.5 + 5 × 0.55 = 5.25, just past the limit of 5 at which the
    // flag turns on.
    Steps(SecondsToFrames(0.1f));
    EXPECT_TRUE(hero->motor.sprinting);
    Steps(60);
    Press(Key::Space);
    Steps(10);
    EXPECT_FALSE(ControllerOf(hero).collisions.below);
    EXPECT_TRUE(hero->motor.sprinting);
    // In the air the speed must stay near 7; a ramp started afresh at take-off would be far below
    // that after ten frames.
    EXPECT_GT(hero->motor.moveSpeed, 6.9f);
    Release(Key::Right);
    // The toggle is still on here, so it is the lack of a direction that ends the sprint and puts
    // the speed back to 2.5.
    Steps(60);  // stopping on the ground ends it
    EXPECT_FALSE(hero->motor.sprinting);
    EXPECT_FLOAT_EQ(hero->motor.moveSpeed, 2.5f);
}

struct StickCase {
    float x, y;
    eng::Vec2 input;
};

class StickInput : public ProfiledRun, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickInput, JoystickPastAFifthIsAFullPush) {
    Ground(-10, 10);
    test::ProfiledHero* hero = Hero(heroProfiles::kLopkin, {0, 0});
    Stick(GetParam().x, GetParam().y);
    Step();
    // Compared exactly, because the stick's value is turned into -1, 0 or 1 and not passed on as
    // it is.
    EXPECT_EQ(hero->motor.input.x, GetParam().input.x);
    EXPECT_EQ(hero->motor.input.y, GetParam().input.y);
}

// The two axes treat the limit differently: across, 0.2 itself already counts, while up and down
// it does not and 0.21 does. That is why both values are listed.
INSTANTIATE_TEST_SUITE_P(Values, StickInput,
                         ::testing::Values(StickCase{0.2f, 0, {1, 0}}, StickCase{0.19f, 0, {0, 0}},
                                           StickCase{-0.2f, 0, {-1, 0}}, StickCase{0, 0.2f, {0, 0}},
                                           StickCase{0, 0.21f, {0, 1}}, StickCase{0, -0.21f, {0, -1}}));

TEST_F(ProfiledRun, ArrowsCountAsInput) {
    Ground(-10, 10);
    test::ProfiledHero* hero = Hero(heroProfiles::kLopkin);
    Direction::dirLeft = true;
    Press(Key::Right);  // the arrows and the stick override the keyboard
    Step();
    // Adding the two sources up would give 0, so -1 shows that the arrow replaces the key.
    EXPECT_EQ(hero->motor.input.x, -1);
}

struct FacingCase {
    const char* name;
    const HeroProfile* profile;
    Key key;          // Key::Count for none
    eng::Vec2 stick;  // joystick
    bool arrowLeft;
    float scaleX;     // after a frame, having faced right
};

class Facing : public ProfiledRun, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, EachHeroTurnsByItsOwnRule) {
    Ground(-10, 10);
    test::ProfiledHero* hero = Hero(*GetParam().profile);
    // Key::Count stands for no key here and must not be passed to Press().
    if (GetParam().key != Key::Count) Press(GetParam().key);
    Stick(GetParam().stick.x, GetParam().stick.y);
    Direction::dirLeft = GetParam().arrowLeft;
    Steps(5);
    EXPECT_EQ(hero->transform().localScale().x, GetParam().scaleX);
    // It moves left whichever way it faces (pulled down, the stick slides it instead).
    if (GetParam().stick.y > -0.5f) {
        EXPECT_LT(Position(hero).x, -0.05f);
    }
}

// With the stick at -0.6 the rabbit still turns, while the duck and the devil keep facing right.
// The cat turns only for the arrow: a key or the stick moves it left with its scale still at 1.
INSTANTIATE_TEST_SUITE_P(
    Heroes, Facing,
    ::testing::Values(FacingCase{"RabbitKey", &heroProfiles::kLopkin, Key::Left, {}, false, -1},
                      FacingCase{"RabbitStickDown", &heroProfiles::kLopkin, Key::Count, {-1, -0.6f}, false, -1},
                      FacingCase{"DuckKey", &heroProfiles::kQuadle, Key::Left, {}, false, -1},
                      FacingCase{"DuckStickDown", &heroProfiles::kQuadle, Key::Count, {-1, -0.6f}, false, 1},
                      FacingCase{"DuckStickHalfDown", &heroProfiles::kQuadle, Key::Count, {-1, -0.4f}, false, -1},
                      FacingCase{"DevilStickDown", &heroProfiles::kWhirlan, Key::Count, {-1, -0.6f}, false, 1},
                      FacingCase{"CatKey", &heroProfiles::kMewsel, Key::Left, {}, false, 1},
                      FacingCase{"CatStick", &heroProfiles::kMewsel, Key::Count, {-1, 0}, false, 1},
                      FacingCase{"CatArrow", &heroProfiles::kMewsel, Key::Count, {}, true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

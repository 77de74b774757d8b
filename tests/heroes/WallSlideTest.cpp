// The cat: its slow slide down walls not tagged "Wall", the three wall
// jumps by the direction held, and turning by the on-screen arrows only.
#include "tests/heroes/HeroFixture.h"

namespace {

using eng::Key;
constexpr float kDt = 1.0f / 60;

class WallSlide : public test::HeroTest {
protected:
    // A wall whose left face is at x = 0.3, just right of a cat standing at
    // x = 0 (half its box is 0.26 wide), from the ground up to y = 6.
    eng::GameObject* WallBesideCat(const std::string& tag) { return Wall(0.3f, 1, 0, 6, tag, "Wall"); }
};

struct SlideCase {
    const char* name;
    const char* tag;
    bool slides;
};

class SlideOn : public WallSlide, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideOn, EveryWallButOneTaggedWall) {
    Ground(-5, 5);
    WallBesideCat(GetParam().tag);
    Mewsel* cat = Cat({0, 4});
    Press(Key::Right);
    Steps(30);
    EXPECT_TRUE(ControllerOf(cat).collisions.right == GetParam().slides);
    EXPECT_EQ(cat->wallSliding, GetParam().slides);
    if (GetParam().slides) {
        // Held to half a unit a second at the end of each frame; the next
        // frame's gravity comes on top before the move.
        EXPECT_FLOAT_EQ(Mewsel::state.velocity.y, -0.5f);
        const float y = Position(cat).y;
        Steps(60);
        EXPECT_NEAR(y - Position(cat).y, 0.5f + 17.6f * kDt, 0.02f);
        EXPECT_EQ(StateOf(cat->gameObject()), "WallSlide");
        EXPECT_EQ(cat->gameObject()->getComponent<eng::AudioSource>()->playCount(), 1);  // once, as it begins
    } else {
        EXPECT_LT(Mewsel::state.velocity.y, -5);  // an ordinary fall
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, SlideOn,
                         ::testing::Values(SlideCase{"Untagged", "Untagged", true},
                                           SlideCase{"Ground", "Ground", true},
                                           SlideCase{"TaggedWall", "Wall", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WallSlide, ATaggedWallStopsTheCatButIsAWallToTheRabbit) {
    Ground(-5, 5);
    WallBesideCat("Wall");
    Mewsel* cat = Cat();
    Press(Key::Right);
    Steps(10);
    EXPECT_NEAR(Position(cat).x, 0.3f - 0.26f, 0.02f);  // stopped at the face
    EXPECT_FALSE(ControllerOf(cat).collisions.right);
    cat->gameObject()->setActive(false);

    Lopkin* rabbit = Rabbit({-0.4f, 0});
    Steps(30);
    EXPECT_TRUE(ControllerOf(rabbit).collisions.right);
}

TEST_F(WallSlide, NoSlideOnTheGroundInWaterOrRising) {
    Ground(-5, 5);
    WallBesideCat("Untagged");
    Mewsel* cat = Cat();
    Press(Key::Right);
    Steps(5);
    EXPECT_TRUE(ControllerOf(cat).collisions.right);
    EXPECT_FALSE(cat->wallSliding);  // standing
    Tap(Key::Space);
    Steps(5);
    EXPECT_GT(Mewsel::state.velocity.y, 0);
    EXPECT_FALSE(cat->wallSliding);  // rising along it
    Steps(40);
    EXPECT_TRUE(cat->wallSliding);  // falling along it

    Area("Water", {0, 2}, {4, 4});
    Steps(3);
    EXPECT_TRUE(Mewsel::state.inWater);
    EXPECT_FALSE(cat->wallSliding);
}

enum class Held { Toward, Nothing, Away };

struct JumpCase {
    const char* name;
    bool wallOnTheLeft;
    Held held;
    eng::Vec2 launch;  // what the chosen vector gives: x away from the wall, y up
};

class WallJump : public WallSlide, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(WallJump, TheDirectionHeldChoosesTheLaunch) {
    const JumpCase& c = GetParam();
    Ground(-5, 5);
    if (c.wallOnTheLeft) Wall(-1.3f, 1, 0, 6, "Untagged", "Wall");
    else WallBesideCat("Untagged");
    Mewsel* cat = Cat({0, 4});
    cat->wallJumpClimb = {2, 9};
    cat->wallJumpOff = {4, 6};
    cat->wallLeap = {5, 5};
    // Clinging: the controller's probe looks the way the cat last moved.
    const Key toWall = c.wallOnTheLeft ? Key::Left : Key::Right;
    const Key fromWall = c.wallOnTheLeft ? Key::Right : Key::Left;
    Press(toWall);
    Steps(20);
    Release(toWall);
    Steps(40);
    ASSERT_TRUE(cat->wallSliding);
    cat->motor.accelerationTimeAirborne = 1000;  // keep the launch's speed through the frame

    if (c.held == Held::Toward) Press(toWall);
    if (c.held == Held::Away) Press(fromWall);
    Press(Key::Space);
    Step();
    const float away = c.wallOnTheLeft ? 1.0f : -1.0f;
    EXPECT_NEAR(Mewsel::state.velocity.x, c.launch.x * away, 0.05f);
    EXPECT_NEAR(Mewsel::state.velocity.y, c.launch.y - 17.6f * kDt, 1e-4f);
    EXPECT_FALSE(cat->wallSliding);
    EXPECT_EQ(cat->gameObject()->getComponent<eng::AudioSource>()->playCount(), 2);  // the slide, the kick
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WallJump,
    ::testing::Values(JumpCase{"ClimbRight", false, Held::Toward, {2, 9}},
                      JumpCase{"OffRight", false, Held::Nothing, {4, 6}},
                      JumpCase{"LeapRight", false, Held::Away, {5, 5}},
                      JumpCase{"ClimbLeft", true, Held::Toward, {2, 9}},
                      JumpCase{"OffLeft", true, Held::Nothing, {4, 6}},
                      JumpCase{"LeapLeft", true, Held::Away, {5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WallSlide, AHeldJumpButtonKicksOffTheNextWallToo) {
    // A shaft one unit wide: walls at x < -0.5 and x > 0.5.
    Ground(-5, 5);
    Wall(-1.5f, 1, 0, 30, "Untagged", "Wall");
    Wall(0.5f, 1, 0, 30, "Untagged", "Wall");
    Mewsel* cat = Cat({0, 6});
    Press(Key::Right);
    Steps(15);
    Release(Key::Right);
    Steps(45);
    ASSERT_TRUE(cat->wallSliding);
    const float start = Position(cat).y;
    JumpButton::scaleJump = true;  // pressed and held
    JumpButton::canJump = false;
    int kicks = 0;
    bool sliding = true;
    for (int i = 0; i < 240; ++i) {
        Step();
        if (sliding && !cat->wallSliding) ++kicks;
        sliding = cat->wallSliding;
    }
    EXPECT_GE(kicks, 3);
    EXPECT_GT(Position(cat).y, start + 2);  // up the shaft
    EXPECT_TRUE(JumpButton::scaleJump);
}

TEST_F(WallSlide, TheTaggedWallShaftIsNoClimb) {
    Ground(-5, 5);
    Wall(-1.5f, 1, 0, 12, "Wall", "Wall");
    Wall(0.5f, 1, 0, 12, "Wall", "Wall");
    Mewsel* cat = Cat();
    JumpButton::scaleJump = true;
    JumpButton::canJump = false;
    Press(Key::Right);
    float highest = 0;
    bool everSlid = false;
    for (int i = 0; i < 240; ++i) {
        Step();
        highest = std::max(highest, Position(cat).y);
        everSlid = everSlid || cat->wallSliding;
    }
    EXPECT_FALSE(everSlid);
    EXPECT_NEAR(highest, 0.42f + 2.2f, 0.1f);  // one ordinary jump, no more
}

enum class Source { Keyboard, Stick, Arrows, StickPulledDown };

struct FacingCase {
    const char* name;
    const char* hero;
    Source source;
    bool turnsLeft;
};

class CompanionFacing : public WallSlide, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(CompanionFacing, WhichInputTurnsACompanion) {
    const FacingCase& c = GetParam();
    Ground(-5, 5);
    eng::Behaviour* hero = FromTemplate<eng::Behaviour>(c.hero);
    ASSERT_NE(hero, nullptr);
    switch (c.source) {
        case Source::Keyboard: Press(Key::Left); break;
        case Source::Stick: Stick(-1, 0); break;
        case Source::StickPulledDown: Stick(-1, -0.6f); break;
        case Source::Arrows: Direction::dirLeft = true; break;
    }
    Steps(10);
    EXPECT_LT(Position(hero).x, 0);  // every source moves it
    EXPECT_EQ(hero->transform().localScale().x, c.turnsLeft ? -1 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, CompanionFacing,
    ::testing::Values(FacingCase{"CatKeyboard", "Mewsel", Source::Keyboard, false},
                      FacingCase{"CatStick", "Mewsel", Source::Stick, false},
                      FacingCase{"CatArrows", "Mewsel", Source::Arrows, true},
                      FacingCase{"DuckKeyboard", "Quadle", Source::Keyboard, true},
                      FacingCase{"DuckStick", "Quadle", Source::Stick, true},
                      FacingCase{"DuckStickPulledDown", "Quadle", Source::StickPulledDown, false},
                      FacingCase{"DevilStick", "Whirlan", Source::Stick, true},
                      FacingCase{"DevilStickPulledDown", "Whirlan", Source::StickPulledDown, false},
                      FacingCase{"DevilArrows", "Whirlan", Source::Arrows, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

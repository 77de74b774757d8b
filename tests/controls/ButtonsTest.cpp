// Jump, sprint, spin and tornado: the press cycle of a jump, the jump cut
// on release, water, the sprint toggle's image, and the two ability buttons.
#include "engine/audio/AudioSource.h"
#include "tests/controls/ControlsFixture.h"

namespace {

class ButtonsTest : public test::ControlsTest {
protected:
    ButtonsTest() {
        touchControls();
        frames(1);
        jump = on<JumpButton>("JumpButton");
    }
    int jumpSounds() { return on<eng::AudioSource>("JumpButton")->playCount(); }

    JumpButton* jump = nullptr;
};

TEST_F(ButtonsTest, JumpPressCycleGivesOneRequestPerPress) {
    player(true);
    struct Step {
        const char* what;
        void (*act)(JumpButton*);
        bool scaleJump, canJump;
        const char* sprite;
    };
    const Step steps[] = {
        {"created", [](JumpButton*) {}, false, true, "ctl-jump"},
        {"pressed", [](JumpButton* j) { j->EnterJump(); }, true, false, "ctl-jump-pressed"},
        {"a second finger on it", [](JumpButton* j) { j->EnterJump(); }, true, false, "ctl-jump-pressed"},
        {"the hero falls while it is held", [](JumpButton*) { JumpButton::scaleJump = false; }, false, false,
         "ctl-jump-pressed"},
        {"landing, still held", [](JumpButton*) {}, false, false, "ctl-jump-pressed"},
        {"released", [](JumpButton* j) { j->ExitJump(); }, false, true, "ctl-jump"},
        {"pressed again", [](JumpButton* j) { j->EnterJump(); }, true, false, "ctl-jump-pressed"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(jump);
        EXPECT_EQ(JumpButton::scaleJump, s.scaleJump);
        EXPECT_EQ(JumpButton::canJump, s.canJump);
        EXPECT_EQ(sprite("JumpButton"), s.sprite);
    }
}

TEST_F(ButtonsTest, JumpSoundAnswersEveryPressOnTheGroundOnly) {
    Controller2D* hero = player(true);
    jump->EnterJump();
    jump->EnterJump();  // not armed, still a sound
    EXPECT_EQ(jumpSounds(), 2);
    jump->ExitJump();
    hero->collisions.below = false;
    jump->EnterJump();
    EXPECT_EQ(jumpSounds(), 2);
    EXPECT_TRUE(JumpButton::scaleJump);  // the request does not need the ground
}

TEST_F(ButtonsTest, InWaterJumpChangesNothingNotEvenTheImage) {
    player(true);
    jump->EnterJump();  // held on land...
    Whirlan::state.inWater = true;
    jump->ExitJump();  // ...released in water
    EXPECT_TRUE(JumpButton::scaleJump);
    EXPECT_FALSE(JumpButton::canJump);
    EXPECT_EQ(sprite("JumpButton"), "ctl-jump-pressed");
    JumpButton::scaleJump = false;  // the hero dropped the request
    jump->EnterJump();
    EXPECT_FALSE(JumpButton::scaleJump);
    EXPECT_EQ(jumpSounds(), 1);

    // Out of the water the first press asks for nothing; the release re-arms.
    Whirlan::state.inWater = false;
    jump->EnterJump();
    EXPECT_FALSE(JumpButton::scaleJump);
    jump->ExitJump();
    jump->EnterJump();
    EXPECT_TRUE(JumpButton::scaleJump);
}

TEST_F(ButtonsTest, ReleaseCutsTheFirstHeroRisingFasterThanItsMinimum) {
    struct Case {
        const char* what;
        float lopkin, whirlan, mewsel, quadle;  // vertical velocities; every minimum is 4
        float lopkinAfter, whirlanAfter, mewselAfter, quadleAfter;
    };
    const Case cases[] = {
        {"the rabbit rises fast", 8.8f, 0, 0, 0, 4, 0, 0, 0},
        {"only the first in order is cut", 8.8f, 6, 6, 6, 4, 6, 6, 6},
        {"the devil before the cat and the duck", 4, 6, 6, 6, 4, 4, 6, 6},
        {"the cat before the duck", 0, 0, 5, 7, 0, 0, 4, 7},
        {"the duck last", -3, 2, 4, 7, -3, 2, 4, 4},
        {"nobody faster than the minimum", 4, 3, -1, 0, 4, 3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroState* heroes[] = {&Lopkin::state, &Whirlan::state, &Mewsel::state, &Quadle::state};
        const float before[] = {c.lopkin, c.whirlan, c.mewsel, c.quadle};
        const float after[] = {c.lopkinAfter, c.whirlanAfter, c.mewselAfter, c.quadleAfter};
        for (int i = 0; i < 4; ++i) {
            heroes[i]->minJumpVelocity = 4;
            heroes[i]->velocity = {1, before[i], 0};
        }
        jump->ExitJump();
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(heroes[i]->velocity.y, after[i]) << "hero " << i;
            EXPECT_FLOAT_EQ(heroes[i]->velocity.x, 1);
        }
    }
}

TEST_F(ButtonsTest, SprintToggleFlipsAndItsImageFollowsTheFlag) {
    auto* sprint = on<SprintButton>("SprintButton");
    const bool expected[] = {true, false, true};
    for (bool flag : expected) {
        sprint->EnterSprint();
        EXPECT_EQ(SprintButton::sprint, flag);
        frames(1);
        EXPECT_EQ(sprite("SprintButton"), flag ? "ctl-sprint-on" : "ctl-sprint");
    }
    SprintButton::sprint = false;  // as a new hero does on creation
    frames(1);
    EXPECT_EQ(sprite("SprintButton"), "ctl-sprint");
}

TEST_F(ButtonsTest, SpinAndTornadoRequestAndReset) {
    SpinButton::spinning = TornadoButton::sendTornado = true;
    named("SpinButton")->setActive(true);
    named("TornadoButton")->setActive(true);
    frames(1);
    EXPECT_FALSE(SpinButton::spinning);
    EXPECT_FALSE(TornadoButton::sendTornado);

    on<SpinButton>("SpinButton")->Spin();
    EXPECT_TRUE(SpinButton::spinning);
    on<TornadoButton>("TornadoButton")->Tornado();
    EXPECT_TRUE(TornadoButton::sendTornado);
    // The sound comes from the parent, which stays when the button hides.
    EXPECT_EQ(on<eng::AudioSource>("TouchControls")->playCount(), 1);
}

// One thumb holds an arrow while the other taps jump.
TEST_F(ButtonsTest, TwoFingersWorkTwoControlsAtOnce) {
    player(true);
    down(1, rectOf(named("LeftArrow")).center());
    down(2, rectOf(named("JumpButton")).center());
    EXPECT_TRUE(Direction::dirLeft);
    EXPECT_TRUE(JumpButton::scaleJump);
    up(2, rectOf(named("JumpButton")).center());
    EXPECT_TRUE(Direction::dirLeft);
    EXPECT_TRUE(JumpButton::canJump);
    up(1, rectOf(named("LeftArrow")).center());
    EXPECT_FALSE(Direction::dirLeft);
}

// A press on a control never reaches what lies under it on the overlay.
TEST_F(ButtonsTest, PressingJumpPressesNothingBeneath) {
    control("UnderJump", canvas_->gameObject(), {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-240, 190}, {300, 300}});
    // The overlay draws its panels first and the controls over them.
    eng::Transform& controls = named("TouchControls")->transform();
    controls.setParent(nullptr);
    controls.setParent(&canvas_->gameObject()->transform());
    down(1, rectOf(named("JumpButton")).center());
    EXPECT_TRUE(JumpButton::scaleJump);
    EXPECT_TRUE(test::Recorder::log.empty());
}

}  // namespace

namespace {

// Paused with a thumb on the right arrow and the other on jump: the hidden
// controls hear no release, so they let go themselves, and after the pause
// the hero neither walks on alone nor misses its next jump.
TEST_F(ButtonsTest, ControlsHiddenWhileHeldLetGo) {
    player(true);
    down(1, rectOf(named("RightArrow")).center());
    down(2, rectOf(named("JumpButton")).center());
    ASSERT_TRUE(Direction::dirRight);
    ASSERT_FALSE(JumpButton::canJump);
    PausePlay::paused = true;
    frames(1);
    EXPECT_FALSE(named("ArrowKeys")->activeSelf());
    EXPECT_FALSE(Direction::dirRight);
    EXPECT_FALSE(JumpButton::scaleJump);
    EXPECT_TRUE(JumpButton::canJump);
    PausePlay::paused = false;
    frames(1);
    EXPECT_FALSE(Direction::dirRight);
    EXPECT_EQ(sprite("RightArrow"), "ctl-right");
    EXPECT_EQ(sprite("JumpButton"), "ctl-jump");
    jump->EnterJump();
    EXPECT_TRUE(JumpButton::scaleJump);
}

}  // namespace

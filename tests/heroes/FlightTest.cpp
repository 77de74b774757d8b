// The duck's flight: when it takes off, how the gauge drains and refills,
// what ends a flight, and the fly button's press and release.
#include "engine/ui/Image.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using eng::Key;
using Flight = test::HeroTest;

// The length of one step, for turning rates per second into amounts per frame.
constexpr float kDt = 1.0f / 60;

// The situation the duck is in when the request comes. GaugeNotFull is in the air as well, with
// only the gauge changed.
enum class Where { Air, Ground, Water, Dead, GaugeNotFull };
enum class Ask { FKey, StickUp, StickAtHalf, FlyButton, Nothing };

struct TakeOffCase {
    const char* name;
    Where where;
    Ask ask;
    bool takesOff;
};

class TakeOff : public Flight, public ::testing::WithParamInterface<TakeOffCase> {};

TEST_P(TakeOff, OnlyInTheAirWithAFullGauge) {
    const TakeOffCase& c = GetParam();
    Ground(-5, 5);
    // The water covers heights 0 to 4, so a duck starting at 2 is well inside it.
    if (c.where == Where::Water) Area("Water", {0, 2}, {6, 4});
    Quadle* duck = Duck({0, c.where == Where::Ground ? 0.0f : 2.0f});
    ASSERT_NE(duck, nullptr);
    Steps(2);  // falling, or standing, or swimming
    // Confirms the setup before anything is asked for, so that a refused take-off has the intended
    // cause.
    ASSERT_EQ(ControllerOf(duck).collisions.below, c.where == Where::Ground);
    ASSERT_EQ(Quadle::state.inWater, c.where == Where::Water);
    if (c.where == Where::Dead) Quadle::state.isDead = true;
    if (c.where == Where::GaugeNotFull) {
        // Just short of full. The step below refills about 0.008, which leaves the gauge under 3,
        // so canFly has no reason to come back.
        Quadle::flyDuration = 2.9f;
        Quadle::canFly = false;
    }

    switch (c.ask) {
        case Ask::FKey: Press(Key::F); break;
        case Ask::StickUp: Stick(0, 0.6f); break;
        // Exactly half is not enough, and 0.6 is: the stick has to pass 0.5.
        case Ask::StickAtHalf: Stick(0, 0.5f); break;
        // Sets the request directly, without the button's own checks, so the duck itself has to
        // refuse it on the ground, in water or when dead.
        case Ask::FlyButton: FlyButton::flying = true; break;
        case Ask::Nothing: break;
    }
    Step();

    EXPECT_EQ(Quadle::isFlying, c.takesOff);
    // Taking off uses up the permission at once. Being on the ground, in water or dead does not
    // touch it.
    EXPECT_EQ(Quadle::canFly, c.where != Where::GaugeNotFull && !c.takesOff);
    if (c.takesOff) {
        EXPECT_FLOAT_EQ(Quadle::state.velocity.y, 2.2f * 0.5f);
        EXPECT_FLOAT_EQ(duck->motor.gravity, -5.5f);
        // The take-off frame is already charged: 3 - 0.025 = 2.975.
        EXPECT_FLOAT_EQ(Quadle::flyDuration, 3 - 1.5f * kDt);
        EXPECT_EQ(duck->gameObject()->getComponent<eng::AudioSource>()->playCount(), 1);  // the take-off
    } else {
        EXPECT_FLOAT_EQ(duck->motor.gravity, -17.6f);
    }
    // In water the F key sends the tornado instead.
    EXPECT_EQ(Quadle::state.tornadoCreated, c.where == Where::Water && c.ask == Ask::FKey);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, TakeOff,
    ::testing::Values(TakeOffCase{"AirFKey", Where::Air, Ask::FKey, true},
                      TakeOffCase{"AirStickUp", Where::Air, Ask::StickUp, true},
                      TakeOffCase{"AirStickAtHalf", Where::Air, Ask::StickAtHalf, false},
                      TakeOffCase{"AirFlyButton", Where::Air, Ask::FlyButton, true},
                      TakeOffCase{"AirNothing", Where::Air, Ask::Nothing, false},
                      TakeOffCase{"GroundFKey", Where::Ground, Ask::FKey, false},
                      TakeOffCase{"GroundStickUp", Where::Ground, Ask::StickUp, false},
                      TakeOffCase{"GroundFlyButton", Where::Ground, Ask::FlyButton, false},
                      TakeOffCase{"WaterFKey", Where::Water, Ask::FKey, false},
                      TakeOffCase{"WaterFlyButton", Where::Water, Ask::FlyButton, false},
                      TakeOffCase{"DeadFKey", Where::Dead, Ask::FKey, false},
                      TakeOffCase{"DeadFlyButton", Where::Dead, Ask::FlyButton, false},
                      TakeOffCase{"GaugeNotFullFKey", Where::GaugeNotFull, Ask::FKey, false},
                      TakeOffCase{"GaugeNotFullFlyButton", Where::GaugeNotFull, Ask::FlyButton, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Up in the open sky, taking off with the fly button held.
class Airborne : public Flight {
protected:
    // Starts at a height of 40 so that no flight in these tests can reach the ground. The step
    // taken here is the first frame of the flight, and callers have to count it.
    Quadle* TakeOffHigh() {
        Ground(-50, 50);
        Quadle* duck = Duck({0, 40});
        FlyButton::flying = true;
        Step();
        EXPECT_TRUE(Quadle::isFlying);
        return duck;
    }
};

TEST_F(Airborne, TheDuckClimbsSlowlyWhileTheGaugeDrainsAndRefillsAtAThirdOfThatPace) {
    Quadle* duck = TakeOffHigh();
    float y = Position(duck).y;
    // With the take-off step these make 60 frames, one full second.
    for (int i = 0; i < 59; ++i) {
        Step();
        EXPECT_FLOAT_EQ(Quadle::state.velocity.y, 1.1f);
        const float climbed = Position(duck).y - y;
        // The velocity reads 1.1 after each step, but the distance moved also contains one frame
        // of the weaker gravity: (1.1 - 5.5 / 60) / 60 is about 0.0168 per step.
        EXPECT_NEAR(climbed, (1.1f - 5.5f * kDt) * kDt, 1e-4f);  // about one unit a second
        y = Position(duck).y;
    }
    EXPECT_NEAR(Quadle::flyDuration, 3 - 1.5f, 1e-3f);  // one second of flight

    FlyButton::flying = false;  // the finger leaves without a release: the flight ends, the gauge stays
    Step();
    EXPECT_FALSE(Quadle::isFlying);
    EXPECT_FLOAT_EQ(duck->motor.gravity, -17.6f);
    const float left = Quadle::flyDuration;
    Steps(60);
    // The refill runs at 0.5 a second, so after one second the gauge is at about 2. That is not
    // full, and canFly stays false until it is.
    EXPECT_NEAR(Quadle::flyDuration, left + 0.5f, 1e-3f);
    EXPECT_FALSE(Quadle::canFly);
}

TEST_F(Airborne, AFullGaugeLastsTwoSecondsAndRefillsInSix) {
    TakeOffHigh();
    // Begins at 1 for the take-off step inside TakeOffHigh(). The limit of 1000 in the loop ends
    // the test even if the flight never does.
    int frames = 1;
    while (Quadle::isFlying && frames < 1000) {
        Step();
        ++frames;
    }
    // A gauge of 3 drained at 1.5 a second gives 2 seconds, or 120 frames, with two frames of
    // tolerance.
    EXPECT_NEAR(frames * kDt, 2, 2 * kDt);
    EXPECT_FALSE(FlyButton::flying);  // the duck lets go of the request
    EXPECT_NEAR(Quadle::flyDuration, 0, 1.5f * kDt);
    int refill = 0;
    while (!Quadle::canFly && refill < 1000) {
        Step();
        ++refill;
    }
    // Refilling 3 at 0.5 a second takes 360 frames.
    EXPECT_NEAR(refill * kDt, 6, 3 * kDt);
    // Compared exactly: canFly returns with the gauge at precisely 3, not slightly above it from
    // the last addition.
    EXPECT_EQ(Quadle::flyDuration, 3);
}

enum class Ending { ReleaseButton, ReleaseF, Land, Water, Death, StickOnly };

struct EndCase {
    const char* name;
    Ending ending;
    // True where letting go of the control throws the rest of the gauge away, false where the
    // flight ends for another reason and the gauge is kept.
    bool gaugeEmptied;
};

class FlightEnds : public Flight, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FlightEnds, ByReleaseLandingWaterOrDeath) {
    const EndCase& c = GetParam();
    Ground(-5, 20);
    // A flying duck climbs, so flat ground would not end the flight. Moving right over a rising
    // ramp brings the ground up to it.
    if (c.ending == Ending::Land) Ramp(1.0f, 45, 3);
    // A band of water from 1.5 to 2.5, which the duck enters from below as it climbs.
    if (c.ending == Ending::Water) Area("Water", {0, 2}, {6, 1});
    eng::GameObject* buttonObject = scene().createObject("FlyButton");
    buttonObject->addComponent<eng::Image>();
    auto* button = buttonObject->addComponent<FlyButton>();
    scene().activate(buttonObject);

    Quadle* duck = Duck();
    if (c.ending == Ending::Land) Press(Key::Right);
    // Flight starts only in the air, so a jump comes first and the check below makes sure it has
    // left the ground.
    Tap(Key::Space);
    Step();
    ASSERT_FALSE(ControllerOf(duck).collisions.below);
    switch (c.ending) {
        case Ending::ReleaseF: Press(Key::F); break;
        case Ending::StickOnly: Stick(0, 1); break;
        default: button->StartFly(); break;
    }
    Step();
    ASSERT_TRUE(Quadle::isFlying);
    // The stick can start a flight but does not hold it. Centring it before the next steps
    // matters, because the gauge is full again almost at once and a raised stick could start
    // another flight.
    if (c.ending == Ending::StickOnly) PlayerManager::joystick->setScripted(0, 0);
    Steps(3);

    int frames = 0;
    switch (c.ending) {
        case Ending::ReleaseButton: button->StopFly(); break;
        case Ending::ReleaseF: Release(Key::F); break;
        case Ending::Death: Quadle::state.isDead = true; break;
        default: break;
    }
    while (Quadle::isFlying && frames < 120) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(Quadle::isFlying);
    // Landing and water need time to be reached. The other endings must take effect by the next
    // step, and the stick's flight is already over before the loop.
    EXPECT_LE(frames, c.ending == Ending::Land || c.ending == Ending::Water ? 60 : 1);
    EXPECT_FALSE(FlyButton::flying);
    if (c.ending == Ending::ReleaseF) {
        // Still empty at the end of the frame, so the overlay hides the button.
        EXPECT_EQ(Quadle::flyDuration, 0);
    }
    if (c.gaugeEmptied) {
        // Not exactly zero, since the gauge may already have begun to refill in the step that
        // ended the flight.
        EXPECT_LT(Quadle::flyDuration, 0.1f);
    } else {
        EXPECT_GT(Quadle::flyDuration, 1);  // it recharges from where it was
    }
    // A one-frame flight barely touches the gauge, which is soon full again.
    if (c.ending != Ending::StickOnly) {
        // For the stick, one frame costs 0.025 and three frames of refilling return the same
        // amount, so canFly may be true again there and is not checked.
        EXPECT_FALSE(Quadle::canFly);
    }
    if (c.ending == Ending::Land) {
        EXPECT_TRUE(ControllerOf(duck).collisions.below);
    }
    if (c.ending == Ending::Water) {
        EXPECT_TRUE(Quadle::state.inWater);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, FlightEnds,
                         ::testing::Values(EndCase{"ReleasingTheButton", Ending::ReleaseButton, true},
                                           EndCase{"ReleasingF", Ending::ReleaseF, true},
                                           EndCase{"TheStickAloneKeepsNoFlight", Ending::StickOnly, false},
                                           EndCase{"Landing", Ending::Land, false},
                                           EndCase{"Water", Ending::Water, false},
                                           EndCase{"Death", Ending::Death, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flight, AHeldFKeyKeepsAFlightGoingAsTheHeldButtonDoes) {
    Ground(-50, 50);
    Duck({0, 40});
    Press(Key::F);
    // The flight begins in the first of these steps, so all 60 drain the gauge: 3 - 60 * 0.025 =
    // 1.5.
    Steps(60);
    EXPECT_TRUE(Quadle::isFlying);
    EXPECT_NEAR(Quadle::flyDuration, 1.5f, 1e-3f);
}

// The fly button as the overlay holds it, beside a duck.
class FlyButtonTest : public Flight {
protected:
    // Builds the button with its sprites in place before activation. The request is set beforehand
    // as well, because creation is what has to clear it.
    FlyButton* Button() {
        eng::GameObject* g = scene().createObject("FlyButton");
        g->addComponent<eng::RectTransform>();
        image = g->addComponent<eng::Image>();
        auto* b = g->addComponent<FlyButton>();
        b->normal = {"ctl-fly"};
        b->pressed = {"ctl-fly-pressed"};
        FlyButton::flying = true;  // a stale request from an earlier level
        scene().activate(g);
        return b;
    }
    eng::Image* image = nullptr;
};

TEST_F(FlyButtonTest, CreationClearsTheRequestAndPlacesTheButton) {
    FlyButton* button = Button();
    EXPECT_FALSE(FlyButton::flying);
    EXPECT_EQ(button->image.get(), image);
    EXPECT_EQ(image->color.a, 0.6f);
    EXPECT_EQ(button->gameObject()->getComponent<eng::RectTransform>()->anchoredPosition,
              (eng::Vec2{-261.7f, 49.6001f}));
}

// The press is refused but the picture changes all the same. As no request was made, the release
// does nothing: it neither restores the picture nor empties the gauge.
TEST_F(FlyButtonTest, APressOnTheGroundShowsPressedAskForNothingAndStaysPressed) {
    Ground(-5, 5);
    Duck();
    FlyButton* button = Button();
    button->StartFly();
    EXPECT_FALSE(FlyButton::flying);
    EXPECT_EQ(image->sprite.name, "ctl-fly-pressed");
    Step();
    EXPECT_FALSE(Quadle::isFlying);
    button->StopFly();
    EXPECT_EQ(image->sprite.name, "ctl-fly-pressed");
    EXPECT_EQ(Quadle::flyDuration, 3);
}

TEST_F(FlyButtonTest, APressInTheAirFliesAndTheReleaseUsesUpTheReserve) {
    Ground(-5, 5);
    Duck({0, 3});
    FlyButton* button = Button();
    button->StartFly();
    EXPECT_TRUE(FlyButton::flying);
    Steps(10);
    EXPECT_TRUE(Quadle::isFlying);
    button->StopFly();
    EXPECT_FALSE(FlyButton::flying);
    // StopFly() empties the reserve itself, before any step has run. The duck only notices in the
    // step below that the flight is over.
    EXPECT_EQ(Quadle::flyDuration, 0);
    EXPECT_EQ(image->sprite.name, "ctl-fly");
    Step();
    EXPECT_FALSE(Quadle::isFlying);
    // With the reserve gone a new press asks for nothing.
    button->StartFly();
    EXPECT_FALSE(FlyButton::flying);
}

TEST_F(FlyButtonTest, WithoutADuckInPlayAPressAsksForNothing) {
    // Forced to true so that the missing duck is the only reason left for refusing the press.
    Quadle::canFly = true;
    FlyButton* button = Button();
    button->StartFly();
    EXPECT_FALSE(FlyButton::flying);
}

TEST_F(FlyButtonTest, HiddenUnderAFingerItLetsGo) {
    Ground(-5, 5);
    Duck({0, 3});
    FlyButton* button = Button();
    button->StartFly();
    Step();
    // Deactivating the object has to do the work of a release, since StopFly() is never called
    // here: the request goes and the normal picture returns at once.
    button->gameObject()->setActive(false);
    EXPECT_FALSE(FlyButton::flying);
    EXPECT_EQ(image->sprite.name, "ctl-fly");
    Step();
    EXPECT_FALSE(Quadle::isFlying);
}

}  // namespace

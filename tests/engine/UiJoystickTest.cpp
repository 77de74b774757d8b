// The on-screen joystick: values at rest, at full tilt and clamped to its ring.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Joystick.h"
#include "tests/engine/UiFixture.h"

namespace {

using eng::Vec2;

// Presses, drags and lifts fingers on a joystick and checks both the value it reports and where
// its knob sits. The constructor builds a 300-unit ring with a knob at its centre; down(), move()
// and up() each run a frame, so expectValue() sees the result at once. Fingers are given as
// offsets from kCentre, and outside the dead zone an offset divided by the knob's travel is the
// value, up to full tilt.
const Vec2 kCentre{300, 300};  // ring of radius 150

class UiJoystick : public test::UiTest {
protected:
    UiJoystick() {
        makeCanvas();
        auto* ring = element("Joystick", canvas_->gameObject(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, kCentre, {300, 300}});
        knob = element("Knob", ring, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
        stick = ring->addComponent<eng::Joystick>();
        stick->handle = knob->getComponent<eng::RectTransform>();
    }
    void expectValue(float x, float y) {
        EXPECT_NEAR(stick->horizontal(), x, 1e-4f);
        EXPECT_NEAR(stick->vertical(), y, 1e-4f);
    }
    eng::Joystick* stick;
    eng::GameObject* knob;
};

struct Tilt {
    const char* name;
    Vec2 offset;  // finger from the centre, canvas units
    Vec2 value;
};

// A finger at (300, 300) off centre is 424 away and is pulled back to 150, or 106 on each axis,
// and 106 / 150 is 0.707. Must be defined before kTilts, which copies it.
const float kDiag = std::sqrt(0.5f);
const Tilt kTilts[] = {
    {"centre", {0, 0}, {0, 0}},
    {"full right", {150, 0}, {1, 0}},
    {"half left", {-75, 0}, {-0.5f, 0}},
    {"full down", {0, -150}, {0, -1}},
    {"inside, diagonal", {60, 30}, {0.4f, 0.2f}},
    {"beyond the ring: clamped to it", {300, 300}, {kDiag, kDiag}},
    {"far left", {-1000, 0}, {-1, 0}},
};

TEST_F(UiJoystick, AtRestIsZero) { expectValue(0, 0); }

TEST_F(UiJoystick, ValuesFollowTheFingerWithinTheRing) {
    // One finger stays down through the whole table, so each row also checks that nothing is left
    // over from the row before.
    down(1, kCentre);
    for (const Tilt& t : kTilts) {
        SCOPED_TRACE(t.name);
        move(1, kCentre + t.offset);
        expectValue(t.value.x, t.value.y);
        // The knob sits where the value points, at most on the ring.
        Vec2 k = rectOf(knob).center() - kCentre;
        EXPECT_NEAR(k.x, t.value.x * 150, 1e-2f);
        EXPECT_NEAR(k.y, t.value.y * 150, 1e-2f);
    }
    up(1, kCentre + Vec2{150, 0});
    expectValue(0, 0);
    EXPECT_NEAR(rectOf(knob).center().x, kCentre.x, 1e-3f);
}

TEST_F(UiJoystick, PressOffCentreTiltsAtOnce) {
    down(1, kCentre + Vec2{0, 150});
    expectValue(0, 1);
}

TEST_F(UiJoystick, OneFingerSteersOthersAreIgnored) {
    down(1, kCentre + Vec2{150, 0});
    down(2, kCentre + Vec2{-150, 0});
    expectValue(1, 0);
    up(2, kCentre);
    expectValue(1, 0);
    move(1, kCentre + Vec2{0, 75});
    expectValue(0, 0.5f);
}

TEST_F(UiJoystick, ShorterRangeAndDeadZone) {
    stick->handleRange = 0.5f;  // knob travels 75 units
    stick->deadZone = 0.2f;
    // Full tilt is now at half the ring's 150, so 75 units give 1 and not 0.5.
    down(1, kCentre + Vec2{75, 0});
    expectValue(1, 0);
    move(1, kCentre + Vec2{10, 0});  // 0.133: inside the dead zone
    expectValue(0, 0);
}

TEST_F(UiJoystick, HidingItWhileHeldLetsGo) {
    down(1, kCentre + Vec2{150, 0});
    // Takes effect without a frame. Finger 1 is never lifted, yet its later move must not steer
    // again.
    stick->gameObject()->setActive(false);
    expectValue(0, 0);
    stick->gameObject()->setActive(true);
    move(1, kCentre + Vec2{100, 0});
    expectValue(0, 0);
}

TEST_F(UiJoystick, ScriptedValuesUntilAFingerTakesOver) {
    // The -2 is clamped to -1. A finger overrides the scripted values only while held; they return
    // on its lift and last until cleared.
    stick->setScripted(0.5f, -2);
    expectValue(0.5f, -1);
    down(1, kCentre + Vec2{-150, 0});
    expectValue(-1, 0);
    up(1, kCentre);
    expectValue(0.5f, -1);
    stick->clearScripted();
    expectValue(0, 0);
}

}  // namespace

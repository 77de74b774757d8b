// Platform events into the engine's input: keys, mouse, fingers, the app
// going to the background.
#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiEventSystem.h"

namespace {

// The window size given to the platform with each event; finger positions are scaled by it.
constexpr int kW = 800, kH = 600;

// Feeds hand-made SDL events straight to the platform and lets the tests read what arrives in the
// engine's shared input state and pointer queue. No window or real device is needed.
class PlatformEvents : public ::testing::Test {
protected:
    // Input and pointers outlive a single test, so anything left from an earlier one would be
    // counted here.
    PlatformEvents() {
        eng::input().clear();
        eng::pointers().drain();
    }
    ~PlatformEvents() override {
        // Tests set this hook to lambdas that refer to their own local counters. It must be
        // dropped before a later event could call it with those counters gone.
        eng::onAppBackground = nullptr;
        eng::input().clear();
        eng::pointers().drain();
    }
    bool send(const SDL_Event& e) { return platform.handle(e, kW, kH); }
    void key(SDL_Scancode sc, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        send(e);
    }
    void mouse(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union whose motion and button parts lay out their fields differently, so
        // the part that matches the type must be filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        send(e);
    }
    // Positions are fractions of the window from 0 to 1, as SDL reports touches, not pixels.
    void finger(Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        send(e);
    }
    eng::Platform platform;
};

TEST_F(PlatformEvents, KeysReachTheInputStateOnceWithoutRepeats) {
    eng::input().beginFrame();
    key(SDL_SCANCODE_LEFT, true);
    key(SDL_SCANCODE_LEFT, true, true);
    EXPECT_TRUE(eng::Input::getKeyDown(eng::Key::Left));
    EXPECT_EQ(eng::Input::getAxisRaw("Horizontal"), -1);
    // In the new frame the key is still held and just a repeat arrives. That must not look like a
    // fresh press, so getKeyDown is false while getKey stays true.
    eng::input().beginFrame();
    key(SDL_SCANCODE_LEFT, true, true);
    EXPECT_FALSE(eng::Input::getKeyDown(eng::Key::Left));
    EXPECT_TRUE(eng::Input::getKey(eng::Key::Left));
    key(SDL_SCANCODE_LEFT, false);
    EXPECT_TRUE(eng::Input::getKeyUp(eng::Key::Left));
    // The right shift key is reported as LeftShift, so the game needs to ask for one key.
    key(SDL_SCANCODE_RSHIFT, true);
    EXPECT_TRUE(eng::Input::getKey(eng::Key::LeftShift));
    key(SDL_SCANCODE_AC_BACK, true);  // a phone's back button
    EXPECT_TRUE(eng::Input::getKey(eng::Key::Escape));
    key(SDL_SCANCODE_SPACE, true);
    EXPECT_TRUE(eng::Input::getKey(eng::Key::Space));
}

TEST_F(PlatformEvents, FingersArePointersInWindowPixels) {
    finger(SDL_FINGERDOWN, 1, 7, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 1, 9, 0.75f, 0.1f);
    finger(SDL_FINGERMOTION, 1, 7, 0.3f, 0.5f);
    finger(SDL_FINGERUP, 1, 9, 0.75f, 0.1f);
    // Events come out in the order they were sent, and the two interleaved fingers are told apart
    // by their ids.
    auto ev = eng::pointers().drain();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].type, eng::PointerEvent::Type::Down);
    EXPECT_EQ(ev[0].id, 7);
    // Fractions times window size: 0.25 * 800 = 200 across and 0.5 * 600 = 300 down. The later
    // move to 0.3 gives 240.
    EXPECT_FLOAT_EQ(ev[0].x, 200);
    EXPECT_FLOAT_EQ(ev[0].y, 300);
    EXPECT_EQ(ev[1].id, 9);
    EXPECT_EQ(ev[2].type, eng::PointerEvent::Type::Move);
    EXPECT_FLOAT_EQ(ev[2].x, 240);
    EXPECT_EQ(ev[3].type, eng::PointerEvent::Type::Up);
    EXPECT_EQ(ev[3].id, 9);
}

// SDL can repeat a touch as a mouse event and a mouse press as a touch, marking the copies with
// special ids. Taking both would turn one press into two pointers.
TEST_F(PlatformEvents, MouseIsOnePointerWhileHeldAndTouchesCountOnce) {
    mouse(SDL_MOUSEMOTION, 0, 10, 10);            // not held: nothing
    mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 50, 50);  // a finger's copy: nothing
    finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 3, 0.5f, 0.5f);  // a mouse's copy: nothing
    EXPECT_TRUE(eng::pointers().drain().empty());

    mouse(SDL_MOUSEBUTTONDOWN, 0, 100, 120);
    mouse(SDL_MOUSEMOTION, 0, 110, 130);
    mouse(SDL_MOUSEBUTTONUP, 0, 110, 130);
    // Comes after the release, so it is dropped: four events go in and three come out.
    mouse(SDL_MOUSEMOTION, 0, 200, 200);
    auto ev = eng::pointers().drain();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].type, eng::PointerEvent::Type::Down);
    EXPECT_EQ(ev[0].id, eng::kMouseId);
    EXPECT_FLOAT_EQ(ev[0].x, 100);
    EXPECT_EQ(ev[1].type, eng::PointerEvent::Type::Move);
    EXPECT_EQ(ev[2].type, eng::PointerEvent::Type::Up);
}

TEST_F(PlatformEvents, GoingToTheBackgroundCallsTheSaveHookOncePerVisit) {
    int saves = 0;
    eng::onAppBackground = [&] { ++saves; };
    SDL_Event e{};
    // Both events belong to one trip to the background. The first one saves and the second must
    // not save again.
    for (Uint32 t : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND}) {
        e.type = t;
        send(e);
    }
    EXPECT_EQ(saves, 1);
    // Coming back to the front ends the visit, so the next trip to the background saves once more.
    e.type = SDL_APP_DIDENTERFOREGROUND;
    send(e);
    e.type = SDL_APP_WILLENTERBACKGROUND;
    send(e);
    EXPECT_EQ(saves, 2);
}

TEST_F(PlatformEvents, LosingTheFocusTellsTheFrameLiftsFingersAndSaves) {
    struct Case {
        const char* name;
        Uint32 type;
        Uint8 windowEvent;
    } cases[] = {{"another window took the focus", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST},
                 {"minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED},
                 {"a phone's home button", SDL_APP_WILLENTERBACKGROUND, 0}};
    for (const Case& c : cases) {
        int saves = 0;
        eng::onAppBackground = [&] { ++saves; };
        eng::Scene scene("Test");
        // Puts a finger down in the UI first, so that losing the focus has something to lift.
        eng::uiEvents().dispatch(scene, {{eng::PointerEvent::Type::Down, 5, 10, 10}});
        ASSERT_EQ(eng::uiEvents().pointerCount(), 1) << c.name;
        eng::input().beginFrame();
        SDL_Event e{};
        e.type = c.type;
        e.window.event = c.windowEvent;
        send(e);
        EXPECT_TRUE(eng::Input::focusLost()) << c.name;
        // At least one save is enough here; the exact count per visit is checked by the test
        // above.
        EXPECT_GE(saves, 1) << c.name;
        EXPECT_EQ(eng::uiEvents().pointerCount(), 0) << c.name;
        // Asking also clears the answer: the first call reports the loss, and the second finds
        // nothing new.
        EXPECT_TRUE(platform.takeAway()) << c.name;
        EXPECT_FALSE(platform.takeAway()) << c.name;
        // The loss is visible for one frame, and starting the next frame clears it.
        eng::input().beginFrame();
        EXPECT_FALSE(eng::Input::focusLost()) << c.name;
        e = {};
        // Brings the app back by the event that matches how it left, so that the next case does
        // not begin in the background.
        e.type = c.type == SDL_WINDOWEVENT ? SDL_WINDOWEVENT : SDL_APP_DIDENTERFOREGROUND;
        e.window.event = SDL_WINDOWEVENT_RESTORED;
        send(e);
    }
}

TEST_F(PlatformEvents, QuitEndsThePump) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_FALSE(send(e));
    // Quitting is answered for that event alone; a key sent afterwards returns true again.
    e.type = SDL_KEYDOWN;
    EXPECT_TRUE(send(e));
}

// A game controller, as SDL's virtual joystick stands in for one: its
// buttons hold the Pad keys and the keys of play, the stick past half-way
// holds the d-pad's.
class PlatformController : public ::testing::Test {
protected:
    PlatformController() {
        eng::input().clear();
        // On failure the joystick stays null, and the test's first assertion stops it before the
        // missing platform is used.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
        // The virtual device must be attached before the platform is made, because the platform
        // looks for controllers when it is constructed.
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
        platform_ = std::make_unique<eng::Platform>();  // opens the controllers plugged in
    }
    ~PlatformController() override {
        // The platform goes first, while the device it opened and SDL's controller subsystem still
        // exist. The rest is then undone in the reverse order of the setup.
        platform_.reset();
        if (joystick_) SDL_JoystickClose(joystick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        eng::input().clear();
    }
    // The order matters: SDL takes in the virtual device's new state, the input starts a new
    // frame, and then the controllers set their keys. Presses and releases thus belong to the
    // frame the test looks at.
    void frame() {
        SDL_JoystickUpdate();
        eng::input().beginFrame();
        platform_->applyControllers();
    }
    // Below zero means that no device was attached, so there is nothing to open or detach.
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    std::unique_ptr<eng::Platform> platform_;
};

TEST_F(PlatformController, ButtonsAndTheStickHoldTheirKeys) {
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index_));
    using eng::Key;
    struct Case {
        const char* name;
        int button;           // or -1
        // SDL's vertical axis grows downwards, so -32768 is stick up and gives a vertical of 1. A
        // value of 12000 is about 0.37 of the full 32767, short of half-way, and holds nothing.
        int axis, value;      // when no button
        std::vector<Key> held;
        float horizontal, vertical;
    } cases[] = {
        {"A jumps", SDL_CONTROLLER_BUTTON_A, 0, 0, {Key::PadA, Key::Space}, 0, 0},
        {"B", SDL_CONTROLLER_BUTTON_B, 0, 0, {Key::PadB}, 0, 0},
        {"X sprints", SDL_CONTROLLER_BUTTON_X, 0, 0, {Key::PadX, Key::LeftShift}, 0, 0},
        {"Y", SDL_CONTROLLER_BUTTON_Y, 0, 0, {Key::PadY, Key::F}, 0, 0},
        {"Back", SDL_CONTROLLER_BUTTON_BACK, 0, 0, {Key::PadBack}, 0, 0},
        {"Start", SDL_CONTROLLER_BUTTON_START, 0, 0, {Key::PadStart}, 0, 0},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0, {Key::PadLeft}, -1, 0},
        {"d-pad down slides", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0, {Key::PadDown, Key::S}, 0, -1},
        {"stick right", -1, SDL_CONTROLLER_AXIS_LEFTX, 32767, {Key::PadRight}, 1, 0},
        {"stick up", -1, SDL_CONTROLLER_AXIS_LEFTY, -32768, {Key::PadUp}, 0, 1},
        {"stick down slides", -1, SDL_CONTROLLER_AXIS_LEFTY, 32767, {Key::PadDown, Key::S}, 0, -1},
        {"stick a little over", -1, SDL_CONTROLLER_AXIS_LEFTX, 12000, {}, 0, 0},
    };
    for (const Case& c : cases) {
        if (c.button >= 0) SDL_JoystickSetVirtualButton(joystick_, c.button, 1);
        else SDL_JoystickSetVirtualAxis(joystick_, c.axis, static_cast<Sint16>(c.value));
        frame();
        // Goes through all the keys, not just the expected ones, so that a button holding one key
        // too many fails as well.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
            const Key key = static_cast<Key>(k);
            const bool expected = std::find(c.held.begin(), c.held.end(), key) != c.held.end();
            EXPECT_EQ(eng::Input::getKey(key), expected) << c.name << ": " << eng::keyName(key);
            if (expected) {
                // The case before let go of its control, so a key held now must also have been
                // pressed in this very frame.
                EXPECT_TRUE(eng::Input::getKeyDown(key)) << c.name << ": " << eng::keyName(key);
            }
        }
        EXPECT_EQ(eng::Input::getAxisRaw("Horizontal"), c.horizontal) << c.name;
        EXPECT_EQ(eng::Input::getAxisRaw("Vertical"), c.vertical) << c.name;
        // Lets go and runs one more frame, which shows the release of each held key and leaves
        // nothing pressed for the next case.
        if (c.button >= 0) SDL_JoystickSetVirtualButton(joystick_, c.button, 0);
        else SDL_JoystickSetVirtualAxis(joystick_, c.axis, 0);
        frame();
        for (Key key : c.held) EXPECT_TRUE(eng::Input::getKeyUp(key)) << c.name << ": let go of " << eng::keyName(key);
    }
}

}  // namespace

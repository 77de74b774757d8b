// Platform events into the engine's input: keys, mouse, fingers, the app
// going to the background.
#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/app/Platform.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

namespace {

constexpr int kW = 800, kH = 600;

class PlatformEvents : public ::testing::Test {
protected:
    PlatformEvents() {
        eng::input().clear();
        eng::pointers().drain();
    }
    ~PlatformEvents() override {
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
    eng::input().beginFrame();
    key(SDL_SCANCODE_LEFT, true, true);
    EXPECT_FALSE(eng::Input::getKeyDown(eng::Key::Left));
    EXPECT_TRUE(eng::Input::getKey(eng::Key::Left));
    key(SDL_SCANCODE_LEFT, false);
    EXPECT_TRUE(eng::Input::getKeyUp(eng::Key::Left));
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
    auto ev = eng::pointers().drain();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].type, eng::PointerEvent::Type::Down);
    EXPECT_EQ(ev[0].id, 7);
    EXPECT_FLOAT_EQ(ev[0].x, 200);
    EXPECT_FLOAT_EQ(ev[0].y, 300);
    EXPECT_EQ(ev[1].id, 9);
    EXPECT_EQ(ev[2].type, eng::PointerEvent::Type::Move);
    EXPECT_FLOAT_EQ(ev[2].x, 240);
    EXPECT_EQ(ev[3].type, eng::PointerEvent::Type::Up);
    EXPECT_EQ(ev[3].id, 9);
}

TEST_F(PlatformEvents, MouseIsOnePointerWhileHeldAndTouchesCountOnce) {
    mouse(SDL_MOUSEMOTION, 0, 10, 10);            // not held: nothing
    mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 50, 50);  // a finger's copy: nothing
    finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 3, 0.5f, 0.5f);  // a mouse's copy: nothing
    EXPECT_TRUE(eng::pointers().drain().empty());

    mouse(SDL_MOUSEBUTTONDOWN, 0, 100, 120);
    mouse(SDL_MOUSEMOTION, 0, 110, 130);
    mouse(SDL_MOUSEBUTTONUP, 0, 110, 130);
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
    for (Uint32 t : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND}) {
        e.type = t;
        send(e);
    }
    EXPECT_EQ(saves, 1);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    send(e);
    e.type = SDL_APP_WILLENTERBACKGROUND;
    send(e);
    EXPECT_EQ(saves, 2);
}

TEST_F(PlatformEvents, QuitEndsThePump) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_FALSE(send(e));
    e.type = SDL_KEYDOWN;
    EXPECT_TRUE(send(e));
}

// A game controller's buttons hold the keys they stand for, together with
// the keyboard: either one holding the key keeps it held.
class ControllerButtons : public PlatformEvents,
                          public ::testing::WithParamInterface<std::pair<SDL_GameControllerButton, eng::Key>> {
protected:
    ControllerButtons() {
        ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!ok_) return;
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
        SDL_Event e{};
        e.type = SDL_CONTROLLERDEVICEADDED;
        e.cdevice.which = index_;
        send(e);
        pad_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
    }
    ~ControllerButtons() override {
        if (pad_) {  // the platform lets go of it first
            SDL_Event e{};
            e.type = SDL_CONTROLLERDEVICEREMOVED;
            e.cdevice.which = SDL_JoystickInstanceID(pad_);
            send(e);
        }
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    void press(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(pad_, b, down ? 1 : 0);
        SDL_GameControllerUpdate();
        eng::input().beginFrame();
        platform.applyControllers();
    }
    bool ok_ = false;
    int index_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

TEST_P(ControllerButtons, HoldTheirKeyAlongsideTheKeyboard) {
    if (!ok_ || !pad_) GTEST_SKIP() << "no virtual controllers here: " << SDL_GetError();
    const auto [button, k] = GetParam();
    const SDL_Scancode sc = k == eng::Key::Space ? SDL_SCANCODE_SPACE : SDL_SCANCODE_F;
    press(button, true);
    EXPECT_TRUE(eng::Input::getKeyDown(k));
    EXPECT_TRUE(eng::Input::getKey(k));
    key(sc, true);   // the keyboard joins in
    key(sc, false);  // and lets go: the button still holds it
    EXPECT_TRUE(eng::Input::getKey(k));
    press(button, false);
    EXPECT_TRUE(eng::Input::getKeyUp(k));
    EXPECT_FALSE(eng::Input::getKey(k));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ControllerButtons,
                         ::testing::Values(std::pair{SDL_CONTROLLER_BUTTON_A, eng::Key::Space},
                                           std::pair{SDL_CONTROLLER_BUTTON_X, eng::Key::F}),
                         [](const auto& info) {
                             return std::string(info.param.second == eng::Key::Space ? "SouthIsSpace" : "WestIsF");
                         });

}  // namespace

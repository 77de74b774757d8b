/*
 * Turns SDL events into the engine's shared input and pointer state. A pump starts the input
 * frame, measures the picture against the window, drains the event queue through handle and then
 * polls the controllers, whose state is read as a whole rather than event by event. Losing focus,
 * going to the background and losing the device only set flags that the frame loop collects later
 * through the take methods, while loseFocus acts at once on input, pointers and the save hook.
 */
#include "engine/app/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/ui/UiEventSystem.h"

namespace eng {

std::function<void()> onAppBackground;

void loseFocus() {
    input().noteFocusLost();
    uiEvents().cancelAll();
    if (onAppBackground) onAppBackground();
}

namespace {

// Values inside the zone become 0 and the rest are not rescaled, so an axis jumps from 0 straight
// to 0.25.
constexpr float kStickDeadZone = 0.25f;
constexpr float kStickPressed = 0.5f;  // as far as the raw axes count a stick as pressed

// Scancodes name key positions, so the letters stay in place on other keyboard layouts. Both
// shifts give one key, as do both enters, and a key the game has no use for gives Key::Count.
Key keyOf(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_F: return Key::F;
        case SDL_SCANCODE_R: return Key::R;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;  // a phone's back button
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_P: return Key::P;
        case SDL_SCANCODE_M: return Key::M;
        default: return Key::Count;
    }
}

struct PadMapping {
    SDL_GameControllerButton button;
    Key key;
};
constexpr PadMapping kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},           {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},           {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},     {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
};

// SDL's axes run from -32768 to 32767, so full left divides to slightly below -1 and needs the
// clamp.
float stick(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    float v = SDL_GameControllerGetAxis(pad, axis) / 32767.0f;
    return std::fabs(v) < kStickDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

// SDL may also announce these controllers as added events; handle recognises the ones already
// open.
Platform::Platform() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* pad = SDL_GameControllerOpen(i)) pads_.push_back(pad);
}

// Must run while SDL's controller subsystem is still up, so the owner destroys this before
// shutting SDL down.
Platform::~Platform() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

bool Platform::pumpEvents(SDL_Window* window) {
    input().beginFrame();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // Pointers are in the picture's pixels, which outnumber the window's
    // units on a dense screen (a phone's browser).
    int pw = w, ph = h;
    // Without a renderer the picture is taken to be as large as the window.
    if (SDL_Renderer* r = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(r, &pw, &ph);
    // A window 400 units wide with a picture of 1200 pixels gives 3, so a click at x 100 lands on
    // pixel 300. A size of zero falls back to 1 instead of dividing by it.
    mouseScaleX_ = w > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    mouseScaleY_ = h > 0 && ph > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.0f;
    if (pw <= 0 || ph <= 0) {
        pw = w;
        ph = h;
    }
    bool running = true;
    SDL_Event e;
    // The queue is drained even after a quit request, so the events behind it still count.
    while (SDL_PollEvent(&e))
        if (!handle(e, pw, ph)) running = false;
    applyControllers();
    return running;
}

bool Platform::handle(const SDL_Event& e, int w, int h) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's auto-repeat would look like fresh presses of a key that is held.
            if (e.key.repeat) break;
            input().setKey(keyOf(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        }
        // A finger also arrives as a mouse event; it counts once, as a finger.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Moves and releases count only after a press seen here, so hovering makes no pointer
            // events and each Up has its Down.
            mouseHeld_ = true;
            pointers().push({PointerEvent::Type::Down, kMouseId, e.button.x * mouseScaleX_,
                             e.button.y * mouseScaleY_});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
            pointers().push({PointerEvent::Type::Move, kMouseId, e.motion.x * mouseScaleX_,
                             e.motion.y * mouseScaleY_});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
            mouseHeld_ = false;
            pointers().push({PointerEvent::Type::Up, kMouseId, e.button.x * mouseScaleX_,
                             e.button.y * mouseScaleY_});
            break;
        // And the other way round where the platform turns mice into fingers.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL made this finger from the mouse, whose own event has been counted already.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            auto type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                        : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                 : PointerEvent::Type::Move;
            // Fingers come normalised to the window.
            pointers().push({type, static_cast<int64_t>(e.tfinger.fingerId), e.tfinger.x * w, e.tfinger.y * h});
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added controller, which is a device index; for a removed one it is an
            // instance id, hence the search below. Opening a controller twice returns the same
            // pointer with one more reference.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                if (std::find(pads_.begin(), pads_.end(), pad) == pads_.end()) pads_.push_back(pad);
                else SDL_GameControllerClose(pad);  // already open: drop the extra reference
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (size_t i = 0; i < pads_.size(); ++i) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads_[i])) == e.cdevice.which) {
                    SDL_GameControllerClose(pads_[i]);
                    pads_.erase(pads_.begin() + static_cast<long>(i));
                    break;
                }
            }
            break;
        // One trip to the background can send several of these; enterBackground runs loseFocus
        // only for the first.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_TERMINATING: enterBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: inBackground_ = false; break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET: deviceReset_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) inBackground_ = false;
            // A minimised window may lose the focus as well; the background has then already done
            // this work, and doing it again would save twice.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !inBackground_) {
                away_ = true;
                loseFocus();
            }
            break;
        default: break;
    }
    return true;
}

// Merges all controllers into one. For each axis the stick pushed furthest wins, so 0.3 on one pad
// and -0.8 on another give -0.8; a button is held if it is down on at least one pad.
void Platform::applyControllers() {
    float h = 0, v = 0;
    bool held[std::size(kPadButtons)] = {};
    for (SDL_GameController* pad : pads_) {
        float ph = stick(pad, SDL_CONTROLLER_AXIS_LEFTX);
        float pv = -stick(pad, SDL_CONTROLLER_AXIS_LEFTY);  // the stick's y points down
        if (std::fabs(ph) > std::fabs(h)) h = ph;
        if (std::fabs(pv) > std::fabs(v)) v = pv;
        for (size_t i = 0; i < std::size(kPadButtons); ++i)
            held[i] = held[i] || SDL_GameControllerGetButton(pad, kPadButtons[i].button);
    }
    input().setControllerAxes(h, v);
    // Every controller counts as one. The stick past half-way holds the
    // d-pad's keys, as it counts on the axes.
    for (size_t i = 0; i < std::size(kPadButtons); ++i) {
        const Key k = kPadButtons[i].key;
        const bool stickHolds = (k == Key::PadLeft && h < -kStickPressed) || (k == Key::PadRight && h > kStickPressed) ||
                                (k == Key::PadUp && v > kStickPressed) || (k == Key::PadDown && v < -kStickPressed);
        // Releases are written too, so the buttons of a controller pulled out while held come up
        // at the next call.
        input().setKey(k, held[i] || stickHolds);
    }
}

// Reading clears the flag, so one reset leads to one upload however many events reported it.
bool Platform::takeDeviceReset() {
    bool was = deviceReset_;
    deviceReset_ = false;
    return was;
}

bool Platform::takeAway() {
    bool was = away_;
    away_ = false;
    return was;
}

// The away flag is set even when already in the background, because the time away has to be
// dropped whichever event comes last. inBackground_ is set before loseFocus, so the save hook runs
// once per trip.
void Platform::enterBackground() {
    away_ = true;
    if (inBackground_) return;
    inBackground_ = true;
    loseFocus();
}

}  // namespace eng

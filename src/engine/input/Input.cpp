/*
 * Turns key, pad and stick reports into the state that the game reads each frame. beginFrame()
 * drops the last frame's one-frame flags, then setKey() stores what the device says and apply()
 * works out held, down and up from it, also for the key that a pad button stands for. The Input
 * functions all read the one InputState behind input(), so a frame's events must arrive after
 * beginFrame() and before those reads.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

namespace {
// Indexed by the value of Key, so the order must follow the enum. The assert below catches a wrong
// count, not two swapped names.
const char* const kKeyNames[] = {"Left",    "Right",  "Up",    "Down",    "Space",   "S",        "LeftShift",
                                 "F",       "R",      "Escape", "Return", "A",       "D",        "W",
                                 "P",       "M",      "PadA",  "PadB",    "PadX",    "PadY",     "PadBack",
                                 "PadStart", "PadUp", "PadDown", "PadLeft", "PadRight"};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<size_t>(Key::Count));

// A controller button that also holds a key of play.
struct Alias {
    Key pad, key;
};
constexpr Alias kAliases[] = {
    {Key::PadA, Key::Space}, {Key::PadX, Key::LeftShift}, {Key::PadY, Key::F}, {Key::PadDown, Key::S}};
}  // namespace

Key keyFromName(const std::string& name) {
    for (size_t i = 0; i < static_cast<size_t>(Key::Count); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return Key::Count;
}

const char* keyName(Key k) { return k < Key::Count ? kKeyNames[static_cast<size_t>(k)] : "?"; }

std::string keyNameList() {
    std::string s;
    for (const char* n : kKeyNames) s += std::string(s.empty() ? "" : ", ") + n;
    return s;
}

// Relies on the pad buttons being the last block of the enum: a key added after PadA would count
// as a pad button.
bool isPadKey(Key k) { return k >= Key::PadA && k < Key::Count; }

InputState& input() {
    static InputState s;
    return s;
}

void InputState::beginFrame() {
    // held_ and raw_ are left alone, since a key stays held over many frames until its release
    // arrives.
    down_.fill(false);
    up_.fill(false);
    pointerDown_ = false;
    focusLost_ = false;
}

void InputState::apply(Key k, bool isDown) {
    size_t i = idx(k);
    // Only a change sets a flag, so a repeated press report gives no second down. A press and
    // release within one frame leave both down_ and up_ set, and the short tap is still seen.
    if (isDown && !held_[i]) {
        held_[i] = true;
        down_[i] = true;
    } else if (!isDown && held_[i]) {
        held_[i] = false;
        up_[i] = true;
    }
}

void InputState::setKey(Key k, bool isDown) {
    if (k >= Key::Count) return;
    raw_[idx(k)] = isDown;
    apply(k, isDown);
    // raw_ keeps the two sources apart: with Space and PadA both pressed, letting go of PadA
    // leaves Space held, because raw_ for Space is still true.
    for (const Alias& a : kAliases)
        if (k == a.pad || k == a.key) apply(a.key, raw_[idx(a.key)] || raw_[idx(a.pad)]);
}

void InputState::consume(Key k) {
    if (k >= Key::Count) return;
    down_[idx(k)] = false;
    for (const Alias& a : kAliases)
        if (k == a.pad) down_[idx(a.key)] = false;
}

void InputState::setControllerAxes(float h, float v) {
    padH_ = std::clamp(h, -1.0f, 1.0f);
    padV_ = std::clamp(v, -1.0f, 1.0f);
}

float InputState::axis(const std::string& name) const {
    auto key = [this](Key a, Key b, Key c) {
        // Any number of keys for one direction counts once; PadDown also holds S, yet the result
        // stays 1.
        return held_[idx(a)] || held_[idx(b)] || held_[idx(c)] ? 1.0f : 0.0f;
    };
    float v = 0, pad = 0;
    if (name == "Horizontal") {
        // Opposite directions cancel to 0, and the stick may then decide.
        v = key(Key::Right, Key::D, Key::PadRight) - key(Key::Left, Key::A, Key::PadLeft);
        pad = padH_;
    } else if (name == "Vertical") {
        v = key(Key::Up, Key::W, Key::PadUp) - key(Key::Down, Key::S, Key::PadDown);
        pad = padV_;
    }
    // Raw axes are -1, 0 or 1; a stick past half-way counts as pressed.
    if (v == 0 && pad > 0.5f) v = 1;
    if (v == 0 && pad < -0.5f) v = -1;
    return v;
}

void InputState::clear() {
    raw_.fill(false);
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
    padH_ = padV_ = 0;
    pointerDown_ = focusLost_ = false;
}

namespace Input {
bool getKey(Key k) { return input().held(k); }
bool getKeyDown(Key k) { return input().down(k); }
bool getKeyUp(Key k) { return input().up(k); }
float getAxisRaw(const std::string& axis) { return input().axis(axis); }
bool getPointerDown() { return input().pointerDown(); }
bool focusLost() { return input().focusLost(); }
}  // namespace Input

}  // namespace eng

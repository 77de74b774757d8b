#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

namespace {
const char* const kKeyNames[] = {"Left", "Right", "Up", "Down", "Space", "S", "LeftShift", "F",
                                 "R", "Escape", "Return", "A", "D", "W", "P", "M"};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<size_t>(Key::Count));
}  // namespace

Key keyFromName(const std::string& name) {
    for (size_t i = 0; i < static_cast<size_t>(Key::Count); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return Key::Count;
}

const char* keyName(Key k) { return k < Key::Count ? kKeyNames[static_cast<size_t>(k)] : "?"; }

InputState& input() {
    static InputState s;
    return s;
}

void InputState::beginFrame() {
    down_.fill(false);
    up_.fill(false);
}

void InputState::setKey(Key k, bool isDown) {
    if (k >= Key::Count) return;
    size_t i = idx(k);
    if (isDown && !held_[i]) {
        held_[i] = true;
        down_[i] = true;
    } else if (!isDown && held_[i]) {
        held_[i] = false;
        up_[i] = true;
    }
}

void InputState::setControllerAxes(float h, float v) {
    padH_ = std::clamp(h, -1.0f, 1.0f);
    padV_ = std::clamp(v, -1.0f, 1.0f);
}

float InputState::axis(const std::string& name) const {
    auto key = [this](Key k) { return held_[idx(k)] ? 1.0f : 0.0f; };
    float v = 0, pad = 0;
    if (name == "Horizontal") {
        v = std::clamp(key(Key::Right) + key(Key::D), 0.0f, 1.0f) - std::clamp(key(Key::Left) + key(Key::A), 0.0f, 1.0f);
        pad = padH_;
    } else if (name == "Vertical") {
        v = std::clamp(key(Key::Up) + key(Key::W), 0.0f, 1.0f) - std::clamp(key(Key::Down) + key(Key::S), 0.0f, 1.0f);
        pad = padV_;
    }
    // Raw axes are -1, 0 or 1; a stick past half-way counts as pressed.
    if (v == 0 && pad > 0.5f) v = 1;
    if (v == 0 && pad < -0.5f) v = -1;
    return v;
}

void InputState::clear() {
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
    padH_ = padV_ = 0;
}

namespace Input {
bool getKey(Key k) { return input().held(k); }
bool getKeyDown(Key k) { return input().down(k); }
bool getKeyUp(Key k) { return input().up(k); }
float getAxisRaw(const std::string& axis) { return input().axis(axis); }
}  // namespace Input

}  // namespace eng

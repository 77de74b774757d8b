#pragma once
// Keyboard state per frame and the raw axes, fed by the platform layer or by
// a headless input script.
#include <array>
#include <string>

namespace eng {

enum class Key {
    Left, Right, Up, Down, Space, S, LeftShift, F, R, Escape, Return,
    A, D, W, P, M,
    Count
};

// "Left", "Space", "LeftShift", ... ; Key::Count for an unknown name.
Key keyFromName(const std::string& name);
const char* keyName(Key k);

namespace Input {
bool getKey(Key k);      // held
bool getKeyDown(Key k);  // went down this frame
bool getKeyUp(Key k);    // went up this frame
// "Horizontal" (Left/Right, A/D) and "Vertical" (Up/Down, W/S): -1, 0 or 1.
// Game controllers add their stick and d-pad.
float getAxisRaw(const std::string& axis);
}  // namespace Input

class InputState {
public:
    // Called once at the start of each frame, before events for the frame.
    void beginFrame();
    void setKey(Key k, bool down);
    // Extra axis input from game controllers, -1..1 (0 at rest).
    void setControllerAxes(float horizontal, float vertical);

    bool held(Key k) const { return held_[idx(k)]; }
    bool down(Key k) const { return down_[idx(k)]; }
    bool up(Key k) const { return up_[idx(k)]; }
    float axis(const std::string& name) const;
    void clear();

private:
    static size_t idx(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t N = static_cast<size_t>(Key::Count);
    std::array<bool, N> held_{}, down_{}, up_{};
    float padH_ = 0, padV_ = 0;
};

InputState& input();

}  // namespace eng

#pragma once
// Keyboard and game-controller state per frame and the raw axes, fed by the
// platform layer or by a headless input script.
#include <array>
#include <string>

namespace eng {

// Keyboard keys, then the buttons of a game controller (every controller
// plugged in counts as one; the left stick past half-way holds the d-pad's
// keys). The keys of play work from the pad: A holds Space, X LeftShift,
// Y F and the d-pad's down S.
enum class Key {
    Left, Right, Up, Down, Space, S, LeftShift, F, R, Escape, Return,
    A, D, W, P, M,
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadUp, PadDown, PadLeft, PadRight,
    Count
};

// "Left", "Space", "LeftShift", "PadStart", ... ; Key::Count for an unknown name.
Key keyFromName(const std::string& name);
const char* keyName(Key k);
// Every key name, comma separated, for messages.
std::string keyNameList();
bool isPadKey(Key k);

namespace Input {
bool getKey(Key k);      // held
bool getKeyDown(Key k);  // went down this frame
bool getKeyUp(Key k);    // went up this frame
// "Horizontal" (Left/Right, A/D) and "Vertical" (Up/Down, W/S): -1, 0 or 1.
// Game controllers add their stick and d-pad.
float getAxisRaw(const std::string& axis);
// A finger or the mouse went down this frame.
bool getPointerDown();
// The window lost the player's attention this frame (another window took
// the focus, or the app went to the background).
bool focusLost();
}  // namespace Input

class InputState {
public:
    // Called once at the start of each frame, before events for the frame.
    void beginFrame();
    void setKey(Key k, bool down);
    // The controllers' left stick, -1..1 (0 at rest).
    void setControllerAxes(float horizontal, float vertical);
    // Something used this frame's press already (the UI pressed a button
    // with it): it no longer reads as down, for this key and any key it holds.
    void consume(Key k);
    void notePointerDown() { pointerDown_ = true; }
    void noteFocusLost() { focusLost_ = true; }

    bool held(Key k) const { return held_[idx(k)]; }
    bool down(Key k) const { return down_[idx(k)]; }
    bool up(Key k) const { return up_[idx(k)]; }
    bool pointerDown() const { return pointerDown_; }
    bool focusLost() const { return focusLost_; }
    float axis(const std::string& name) const;
    void clear();

private:
    static size_t idx(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t N = static_cast<size_t>(Key::Count);
    void apply(Key k, bool held);
    std::array<bool, N> raw_{};  // as the device reports it
    std::array<bool, N> held_{}, down_{}, up_{};
    float padH_ = 0, padV_ = 0;
    bool pointerDown_ = false;
    bool focusLost_ = false;
};

InputState& input();

}  // namespace eng

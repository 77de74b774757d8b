#pragma once
// Plays an input script into the engine's input, frame by frame: a headless
// run's input, or a replay in a window.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace eng {

// An event at TIME belongs to the first frame whose time has reached it;
// the margin absorbs decimal times such as 0.1 that are not exact in binary.
constexpr double kScriptTimeMargin = 1e-9;

class ScriptPlayer {
public:
    explicit ScriptPlayer(const InputScript& script) : script_(script) {}

    // The events up to the frame's time (seconds from the start of the run).
    void beginFrame(double now);

private:
    void apply(const ScriptEvent& e);
    void touch(const ScriptEvent& e);

    struct Finger {
        int64_t id;
        float x, y;
    };
    const InputScript& script_;
    size_t next_ = 0;
    std::vector<Key> tapped_;  // down this frame, up the next
    std::map<std::string, Finger> fingers_;
    int64_t nextFinger_ = 1;
};

}  // namespace eng

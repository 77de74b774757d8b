#pragma once
// An input script for a headless run: one event per line, "TIME VERB ARGS",
// TIME in seconds from the start of the run; "#" starts a comment.
//
//   0.5  press Right
//   1.0  tap Space
//   2    release Right
//   2.5  touch JumpButton down
//   2.7  touch JumpButton up
//   3    joystick -1 0
//   4    tap PadStart
//   5    app focus-lost
#include <istream>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace eng {

struct ScriptEvent {
    enum class Verb { Press, Release, Tap, Touch, Joystick, App };
    double time = 0;
    Verb verb = Verb::Press;
    Key key = Key::Count;  // press, release, tap
    std::string object;    // touch
    bool down = false;     // touch: down or up
    float x = 0, y = 0;    // joystick
    std::string app;       // app: "focus-lost" or "background"
    int line = 0;
};

class InputScript {
public:
    // Throws UsageError "file:line: what is wrong".
    static InputScript parse(const std::string& text, const std::string& file);
    static InputScript load(const std::string& path);
    static InputScript read(std::istream& in, const std::string& file);

    // In the file's order, which is time order (a time may not go back).
    const std::vector<ScriptEvent>& events() const { return events_; }
    const std::string& file() const { return file_; }
    // "file:line" of an event, for messages.
    std::string where(const ScriptEvent& e) const;

private:
    std::string file_;
    std::vector<ScriptEvent> events_;
};

}  // namespace eng

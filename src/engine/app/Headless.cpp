#include "engine/app/Headless.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Platform.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Trace.h"

namespace eng {

namespace {

// An event at TIME belongs to the first frame whose time has reached it;
// the margin absorbs decimal times such as 0.1 that are not exact in binary.
constexpr double kTimeMargin = 1e-9;

// Plays an input script into the engine's input, frame by frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(const InputScript& script) : script_(script) {}

    void beginFrame(double now) {
        for (Key k : tapped_) input().setKey(k, false);
        tapped_.clear();
        const auto& events = script_.events();
        while (next_ < events.size() && events[next_].time <= now + kTimeMargin) apply(events[next_++]);
    }

private:
    void apply(const ScriptEvent& e) {
        switch (e.verb) {
            case ScriptEvent::Verb::Press: input().setKey(e.key, true); break;
            case ScriptEvent::Verb::Release: input().setKey(e.key, false); break;
            case ScriptEvent::Verb::Tap:
                input().setKey(e.key, true);
                tapped_.push_back(e.key);
                break;
            case ScriptEvent::Verb::Touch: touch(e); break;
            case ScriptEvent::Verb::Joystick:
                // The on-screen stick, held by a finger.
                scriptedJoystick() = {true, e.x, e.y};
                input().notePointerDown();
                break;
            // Another window took the focus, or the phone's home button.
            case ScriptEvent::Verb::App: loseFocus(); break;
        }
    }

    void touch(const ScriptEvent& e) {
        float x = 0, y = 0;
        bool found = uiObjectLocator() && uiObjectLocator()(e.object, x, y);
        if (e.down) {
            if (!found) {
                std::fprintf(stderr, "%s: no UI object \"%s\" on screen; the touch is ignored\n",
                             script_.where(e).c_str(), e.object.c_str());
                return;
            }
            // Each touch is a finger of its own, as on a phone.
            Finger f{nextFinger_++, x, y};
            fingers_[e.object] = f;
            pointers().push({PointerEvent::Type::Down, f.id, x, y});
            return;
        }
        auto it = fingers_.find(e.object);
        if (it == fingers_.end()) return;  // its down was ignored
        Finger f = it->second;
        fingers_.erase(it);
        if (found) {  // lift where the object is now
            f.x = x;
            f.y = y;
        }
        pointers().push({PointerEvent::Type::Up, f.id, f.x, f.y});
    }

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

// Names come from data files; a stray byte must not stop the run.
std::string jsonText(const nlohmann::json& j, int indent = -1) {
    return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

long frameLimit(const HeadlessOptions& o) {
    if (o.frames > 0) return o.frames;
    if (o.seconds > 0) return static_cast<long>(std::ceil(o.seconds * o.fps - kTimeMargin));
    return -1;
}

}  // namespace

int runHeadless(Engine& engine, const HeadlessOptions& o) {
    std::ofstream trace;
    if (!o.trace.empty()) {
        trace.open(o.trace, std::ios::binary | std::ios::trunc);
        if (!trace) {
            std::fprintf(stderr, "--trace: cannot write \"%s\"\n", o.trace.c_str());
            return kExitUsage;
        }
    }

    ScriptPlayer player(o.script);
    scriptedJoystick() = {};
    const long limit = frameLimit(o);
    if (limit < 0) std::fprintf(stderr, "running until the game quits (no --seconds or --frames)\n");
    const float dt = 1.0f / static_cast<float>(o.fps);
    long frame = 0;
    double now = 0;
    while (limit < 0 || frame < limit) {
        ++frame;
        now = static_cast<double>(frame) / o.fps;
        input().beginFrame();
        player.beginFrame(now);
        if (o.beforeFrame) o.beforeFrame(frame);
        engine.frame(dt);
        if (trace.is_open()) trace << jsonText(traceFrame(engine.scene(), frame, now)) << '\n';
        if (engine.quitRequested) break;
    }
    scriptedJoystick() = {};

    int code = kExitOk;
    if (trace.is_open()) {
        trace.close();
        if (!trace) {
            std::fprintf(stderr, "--trace: writing \"%s\" failed\n", o.trace.c_str());
            code = kExitFailure;
        }
    }
    if (!o.dump.empty() && !writeFileAtomic(o.dump, jsonText(traceFrame(engine.scene(), frame, now), 2) + "\n"))
        code = kExitFailure;
    if (!o.screenshot.empty() && !writeScreenshot(engine, o.screenshot, o.screenshotWidth, o.screenshotHeight)) {
        std::fprintf(stderr, "--screenshot: cannot write \"%s\"\n", o.screenshot.c_str());
        code = kExitFailure;
    }
    return code;
}

}  // namespace eng

/*
 * Steps the engine at a fixed 1/fps without a window, feeding it scripted input and recording the
 * frames. The trace and scene log open before the first frame, so a bad path ends the run at once.
 * Each frame goes input, hook, engine, scene log, trace, quit test; dump and screenshot follow the
 * loop, from the final state.
 */
#include "engine/app/Headless.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Trace.h"

namespace eng {

namespace {

// Names come from data files; a stray byte must not stop the run.
std::string jsonText(const nlohmann::json& j, int indent = -1) {
    return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A frame count wins over seconds; -1 means no limit. Seconds round up to whole frames: 0.51 s at
// 60 fps is 30.6, so 31 frames. The margin keeps a product a hair above a whole number from adding
// a frame.
long frameLimit(const HeadlessOptions& o) {
    if (o.frames > 0) return o.frames;
    if (o.seconds > 0) return static_cast<long>(std::ceil(o.seconds * o.fps - kScriptTimeMargin));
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

    std::ofstream sceneLog;
    if (!o.sceneLog.empty()) {
        sceneLog.open(o.sceneLog, std::ios::binary | std::ios::trunc);
        if (!sceneLog) {
            std::fprintf(stderr, "--scene-log: cannot write \"%s\"\n", o.sceneLog.c_str());
            return kExitUsage;
        }
    }
    // A scene that comes in at the end of frame F has its first frame at F + 1.
    const Scene* shown = &engine.scene();
    auto logScene = [&](long f) {
        if (sceneLog.is_open())
            sceneLog << f << ' ' << static_cast<double>(f) / o.fps << ' ' << engine.scene().name() << '\n';
    };
    logScene(0);

    ScriptPlayer player(o.script);
    // The joystick state lives outside the player, so it is cleared here and after the loop; a
    // stick still held by one script would carry over into the next run.
    scriptedJoystick() = {};
    const long limit = frameLimit(o);
    if (limit < 0) std::fprintf(stderr, "running until the game quits (no --seconds or --frames)\n");
    const float dt = 1.0f / static_cast<float>(o.fps);
    long frame = 0;
    double now = 0;
    while (limit < 0 || frame < limit) {
        ++frame;
        // Computed from the frame number, not summed, so rounding does not build up: frame 90 at
        // 60 fps is 1.5 s.
        now = static_cast<double>(frame) / o.fps;
        input().beginFrame();
        player.beginFrame(now);
        if (o.beforeFrame) o.beforeFrame(frame);
        engine.frame(dt);
        if (&engine.scene() != shown) {
            shown = &engine.scene();
            logScene(frame);
        }
        if (trace.is_open()) trace << jsonText(traceFrame(engine.scene(), frame, now)) << '\n';
        // Tested after the trace, so the frame that quits is recorded too.
        if (engine.quitRequested) break;
    }
    scriptedJoystick() = {};

    int code = kExitOk;
    if (trace.is_open()) {
        // Closing flushes what is still buffered, so a full disk may show only here. The remaining
        // outputs are still attempted.
        trace.close();
        if (!trace) {
            std::fprintf(stderr, "--trace: writing \"%s\" failed\n", o.trace.c_str());
            code = kExitFailure;
        }
    }
    if (sceneLog.is_open()) {
        sceneLog.close();
        if (!sceneLog) {
            std::fprintf(stderr, "--scene-log: writing \"%s\" failed\n", o.sceneLog.c_str());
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

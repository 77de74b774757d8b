#pragma once
// Runs the game without a window: a fixed frame time of 1/fps, input from a
// script, a JSON trace of every frame. For CI, bots, replays and bug reports.
#include <functional>
#include <string>

#include "engine/input/InputScript.h"

namespace eng {

class Engine;

struct HeadlessOptions {
    int fps = 60;
    // Stop after this long or this many frames; with neither, run until the
    // game quits.
    double seconds = 0;
    long frames = 0;
    InputScript script;
    std::string trace;       // one JSON object per frame (JSON lines)
    std::string sceneLog;    // "FRAME TIME NAME" for each scene as it comes in
    std::string dump;        // the last frame's object
    std::string screenshot;  // a PNG of the last frame
    int screenshotWidth = 1280, screenshotHeight = 720;
    // Called before each frame (numbered from 1) once the script's input for
    // it is in: a bot or a test can add input or look at the game here.
    std::function<void(long frame)> beforeFrame;
};

// Runs frames on the engine's current scene, across scene changes. Returns
// the exit code: 0, 1 when an output cannot be written, 2 when the trace or
// scene log file cannot be opened.
int runHeadless(Engine& engine, const HeadlessOptions& options);

}  // namespace eng

#pragma once
// The platform shell: the window and its loop, and pictures of a scene.
#include <string>

namespace eng {

class Engine;
class InputScript;

struct AppOptions {
    std::string title;               // the window's title
    int width = 1280, height = 720;  // window (or off-screen picture) size
    bool fullscreen = false;         // the whole screen (phones)
    std::string screenshot;  // write what the window shows here, then go on
    double seconds = 0;      // stop after this long (0: run until quit)
    long frames = 0;         // or after this many frames
    // A replay: the script's input, and frames that advance the game by
    // exactly 1/fps whatever the display does (as a headless run does).
    const InputScript* script = nullptr;
    int fps = 60;
    std::string stats;  // write the run's figures here at the end (FrameStats)
};

// Opens the window and runs frames until the player quits. Returns the
// process exit code.
int runWindowed(Engine& engine, const AppOptions& options);

// Draws the current scene off-screen (no window, SDL's software renderer)
// and writes a PNG; false on failure, with the reason on stderr.
bool writeScreenshot(Engine& engine, const std::string& path, int width, int height);

}  // namespace eng

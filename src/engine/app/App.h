#pragma once
// The platform shell: the window and its loop, and pictures of a scene.
#include <memory>
#include <string>

#include "engine/input/InputScript.h"

struct SDL_Surface;

namespace eng {

class Engine;
class Renderer;
class Scene;
struct Viewport;

struct AppOptions {
    std::string title;               // the window's title
    int width = 1280, height = 720;  // window (or off-screen picture) size
    bool fullscreen = false;         // the whole screen (phones)
    bool densePixels = false;        // draw in the screen's pixels where they outnumber the window's units
    std::string screenshot;  // write what the window shows here, then go on
    double seconds = 0;      // stop after this long (0: run until quit)
    long frames = 0;         // or after this many frames
    // A replay: the script's input, and frames that advance the game by
    // exactly 1/fps whatever the display does (as a headless run does);
    // seconds and frames then count game time.
    bool replay = false;
    InputScript script;
    int fps = 60;
    std::string stats;  // write the run's figures here at the end (FrameStats); desktop only
};

// What the platform needs before the game starts (in a browser: the data
// folder's storage). The launcher calls it first.
void setUpPlatform();

// Opens the window and runs frames until the player quits. Returns the
// process exit code. (Desktop only.)
int runWindowed(Engine& engine, const AppOptions& options);
// The same with an engine the loop keeps. In a browser the page runs the
// frames, one each time it draws: this returns 0 at once and the engine
// lives on with the page.
int runWindowed(std::unique_ptr<Engine> engine, const AppOptions& options);

// Draws the current scene off-screen (no window, SDL's software renderer)
// and writes a PNG; false on failure, with the reason on stderr.
bool writeScreenshot(Engine& engine, const std::string& path, int width, int height);

// The picture of a frame: the world, then the UI on top of it.
void drawPicture(Renderer& renderer, Scene& scene, const Viewport& port);

// Writes the surface as a PNG; false, with the reason on stderr, on failure.
bool writePng(SDL_Surface* surface, const std::string& path);

}  // namespace eng

#pragma once
// Where the game's picture lies in the window (letterboxing), in window
// pixels. The renderer and the camera draw into it; the UI maps pointers
// through it.
namespace eng {

struct Viewport {
    int windowWidth = 1280, windowHeight = 720;
    int x = 0, y = 0, width = 1280, height = 720;
};

// The current viewport; the app keeps it up to date with the window.
Viewport& viewport();

}  // namespace eng

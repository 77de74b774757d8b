#pragma once
// The platform's events, turned into the engine's input: keyboard keys,
// game controllers (left stick and d-pad onto the axes, south button onto
// Space), the mouse and every finger as pointers, and the app's life.
// SDL-specific; a phone build swaps this file's implementation if needed.
#include <functional>
#include <vector>

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace eng {

// Called when the app goes to the background (a phone's home button, the
// window minimised) and before it quits, so the game can save.
extern std::function<void()> onAppBackground;

class Platform {
public:
    Platform();  // opens the controllers already plugged in
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Starts the input frame and feeds it this frame's events; false once
    // the player closed the app.
    bool pumpEvents(SDL_Window* window);
    // One event, for a picture of that size in pixels (tests feed these);
    // mouse positions come in window units, scaled as the last pump found
    // the picture to the window (1 unless the screen is dense). False for a
    // request to quit.
    bool handle(const SDL_Event& e, int windowWidth, int windowHeight);
    // The controllers' sticks, d-pads and south buttons into the input state.
    void applyControllers();
    // True once after the graphics device lost its textures (a phone's app
    // coming back): everything must be uploaded again.
    bool takeDeviceReset();

private:
    void updateSpace();
    void enterBackground();

    std::vector<_SDL_GameController*> pads_;
    bool keyboardSpace_ = false;
    bool padSpace_ = false;
    bool mouseHeld_ = false;
    bool inBackground_ = false;
    bool deviceReset_ = false;
    float mouseScaleX_ = 1, mouseScaleY_ = 1;
};

}  // namespace eng

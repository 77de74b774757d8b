#pragma once
// The platform's events, turned into the engine's input: keyboard keys,
// game controllers (their buttons as the Pad keys, the left stick and the
// d-pad onto the axes), the mouse and every finger as pointers, and the
// app's life: focus, background, quit.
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

// The app lost the player's attention (another window took the focus, or
// the app went to the background): the frame hears of it
// (Input::focusLost), fingers lift where they are without a click, and
// onAppBackground saves what is pending. Headless scripts call it too.
void loseFocus();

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
    // The controllers' sticks and buttons into the input state.
    void applyControllers();
    // True once after the graphics device lost its textures (a phone's app
    // coming back): everything must be uploaded again.
    bool takeDeviceReset();
    // True once after the app lost the focus or was in the background: the
    // time that passed meanwhile is no frame to simulate.
    bool takeAway();

private:
    void enterBackground();

    std::vector<_SDL_GameController*> pads_;
    bool mouseHeld_ = false;
    bool away_ = false;
    bool inBackground_ = false;
    bool deviceReset_ = false;
    float mouseScaleX_ = 1, mouseScaleY_ = 1;
};

}  // namespace eng

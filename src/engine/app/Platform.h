#pragma once
// The platform's events, turned into the engine's input: keyboard keys,
// game controllers (left stick and d-pad onto the axes, south button onto
// Space, west button onto F), the mouse and every finger as pointers, and the app's life.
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
    // One event, for a window of that size in pixels (tests feed these).
    // False for a request to quit.
    bool handle(const SDL_Event& e, int windowWidth, int windowHeight);
    // The controllers' sticks, d-pads, south and west buttons into the input state.
    void applyControllers();
    // True once after the graphics device lost its textures (a phone's app
    // coming back): everything must be uploaded again.
    bool takeDeviceReset();

private:
    void updateSpace();
    void updateF();
    void enterBackground();

    std::vector<_SDL_GameController*> pads_;
    bool keyboardSpace_ = false;
    bool padSpace_ = false;
    bool keyboardF_ = false;
    bool padF_ = false;
    bool mouseHeld_ = false;
    bool inBackground_ = false;
    bool deviceReset_ = false;
};

}  // namespace eng

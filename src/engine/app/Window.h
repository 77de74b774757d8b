#pragma once
// The game's window and one frame in it: the platform's events, the engine's
// frame, the picture. The desktop's loop runs frames back to back; in a
// browser the page asks for one each time it draws.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/App.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Engine;
class FrameStats;
class Platform;
class Renderer;
class ScriptPlayer;

class Window {
public:
    // Opens the window; ok() says whether it could (the reason is on stderr).
    Window(Engine& engine, const AppOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return sdl_ != nullptr; }
    // Whether presenting waits for the display (then the display paces frames).
    bool vsync() const { return vsync_; }

    // One frame of dtSeconds of real time. False once the game is to stop:
    // the player closed the window or the game quit.
    bool frame(double dtSeconds);

    // True once after a frame that found the app back from the background
    // or from a lost focus; at is the performance counter of that moment.
    // The time away is no frame to simulate: the next one counts from there.
    bool takeReturn(uint64_t& at);

    long frames() const { return frame_; }
    // Game time played so far in a replay (AppOptions::replay), else 0.
    double replayed() const;
    // Writes the figures asked for (AppOptions::stats); false when they
    // cannot be written.
    bool writeStats();
    // 0, or 1 when the picture asked for (AppOptions::screenshot) could not
    // be written.
    int exitCode() const { return code_; }

private:
    Engine& engine_;
    std::string screenshot_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Platform> platform_;
    InputScript script_;
    std::unique_ptr<ScriptPlayer> player_;  // a replay's
    int fps_ = 60;
    std::string statsFile_;
    std::unique_ptr<FrameStats> stats_;
    bool vsync_ = false;
    bool returned_ = false;
    uint64_t returnedAt_ = 0;
    long frame_ = 0;
    int code_ = 0;
};

}  // namespace eng

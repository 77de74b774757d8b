// The desktop's frame loop: frames back to back, paced by the display where
// it waits for it, else by a short sleep.
#include <SDL.h>

#include "engine/app/App.h"
#include "engine/app/Platform.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/Window.h"
#include "engine/runtime/Engine.h"

namespace eng {

namespace {

// Without vsync the loop still sleeps down to about this rate; with it, a
// frame never takes less than the shortest one a real display shows (vsync
// that is claimed but not done must not spin the processor).
constexpr double kFallbackFrameSeconds = 1.0 / 60.0;
constexpr double kShortestFrameSeconds = 1.0 / 240.0;

}  // namespace

void setUpPlatform() {}

int runWindowed(Engine& engine, const AppOptions& options) {
    Window window(engine, options);
    if (!window.ok()) return 1;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    double dt = kFallbackFrameSeconds;  // the first frame has no measured length yet
    for (;;) {
        if (!window.frame(dt)) break;
        // A phone's app stands still in the background; that time is no frame.
        if (uint64_t back = 0; window.takeReturn(back)) last = back;
        Uint64 now = SDL_GetPerformanceCounter();
        double shortest = window.vsync() ? kShortestFrameSeconds : kFallbackFrameSeconds;
        double spent = static_cast<double>(now - last) / freq;
        if (spent < shortest) {
            SDL_Delay(static_cast<Uint32>((shortest - spent) * 1000));
            now = SDL_GetPerformanceCounter();
        }
        dt = static_cast<double>(now - last) / freq;
        last = now;
        if (options.frames > 0 && window.frames() >= options.frames) break;
        // A replay counts its seconds in game time, as a headless run does.
        double played = options.replay ? window.replayed() : static_cast<double>(now - start) / freq;
        if (options.seconds > 0 && played >= options.seconds - kScriptTimeMargin) break;
    }
    // Leaving counts as going to the background: the game saves.
    if (onAppBackground) onAppBackground();
    bool statsWritten = window.writeStats();
    return window.exitCode() != 0 ? window.exitCode() : statsWritten ? 0 : 1;
}

int runWindowed(std::unique_ptr<Engine> engine, const AppOptions& options) { return runWindowed(*engine, options); }

}  // namespace eng

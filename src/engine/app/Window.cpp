/*
 * Owns the SDL window, its renderer and the platform input, and runs one frame at a time: events,
 * replay input, engine, drawing, present, statistics. A replay replaces the measured frame time
 * with a fixed step. A failed start leaves sdl_ null, which the destructor takes to mean that
 * nothing is left to release.
 */
#include "engine/app/Window.h"

#include <SDL.h>

#include <cstdio>

#include "engine/app/FrameStats.h"
#include "engine/app/Platform.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/runtime/Engine.h"

namespace eng {

namespace {

// The window's picture is taken once the first frames have settled.
constexpr long kScreenshotFrame = 5;
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

// Reads back what has been drawn, so it must come before the present, after which the back
// buffer's contents are undefined. Freeing a null surface is harmless.
bool saveWindow(SDL_Renderer* r, const Viewport& port, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, port.windowWidth, port.windowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) std::fprintf(stderr, "cannot read the window's picture: %s\n", SDL_GetError());
    ok = ok && writePng(s, path);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

Window::Window(Engine& engine, const AppOptions& options)
    : engine_(engine), screenshot_(options.screenshot), script_(options.script), fps_(options.fps),
      statsFile_(options.stats) {
    // ScriptPlayer keeps only a reference, so script_ must outlive it.
    if (options.replay) player_ = std::make_unique<ScriptPlayer>(script_);
    if (!statsFile_.empty()) stats_ = std::make_unique<FrameStats>();
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        std::fprintf(stderr, "cannot start the video system: %s\n", SDL_GetError());
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                   (options.densePixels ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    window_ = SDL_CreateWindow(options.title.empty() ? "Game" : options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    sdl_ = window_ ? createWindowRenderer(window_, true) : nullptr;
    // Undone here because the destructor does nothing without a renderer.
    if (!sdl_) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(kSubsystems);
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_, &info);
    // The driver may not grant vsync, so the renderer is asked what it really has.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    renderer_ = std::make_unique<Renderer>(sdl_);
    // Opens controllers, so it needs the subsystem started above.
    platform_ = std::make_unique<Platform>();
}

Window::~Window() {
    if (!sdl_) return;
    // Both go first, while the SDL renderer and controller subsystem they use still exist.
    renderer_.reset();
    platform_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

bool Window::frame(double dtSeconds) {
    // Counted before the replay reads it, so the first frame is at 1/fps, as in a headless run.
    ++frame_;
    if (!platform_->pumpEvents(window_)) return false;
    // Comes after the pump, which starts the input frame the script's events belong to.
    if (player_) player_->beginFrame(replayed());
    if (platform_->takeAway()) {
        returned_ = true;
        returnedAt_ = SDL_GetPerformanceCounter();
    }
    if (platform_->takeDeviceReset()) renderer_->deviceReset();
    int w = 0, h = 0;
    // Asked every frame, since the window can be resized at any time.
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    viewport() = fitViewport(w, h);

    // Real time drives the frame (a replay's own step stands in for it);
    // physics keeps its own fixed step.
    engine_.frame(player_ ? 1.0f / static_cast<float>(fps_) : static_cast<float>(dtSeconds));
    // The frame that quits is neither drawn nor presented.
    if (engine_.quitRequested) return false;

    drawPicture(*renderer_, engine_.scene(), viewport());
    // A failed screenshot only sets the exit code; the game goes on.
    if (!screenshot_.empty() && frame_ == kScreenshotFrame && !saveWindow(sdl_, viewport(), screenshot_)) code_ = 1;
    SDL_RenderPresent(sdl_);
    if (stats_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        stats_->framePresented(engine_.scene().name(), w * h, renderer_->stats().drawCalls, renderer_->stats().sprites);
    }
    return true;
}

double Window::replayed() const { return player_ ? static_cast<double>(frame_) / fps_ : 0; }

bool Window::writeStats() {
    if (!stats_) return true;
    SDL_RendererInfo info{};
    // The zeroed info leaves the name null if the query fails, and the file then gets an empty
    // name.
    SDL_GetRendererInfo(sdl_, &info);
    if (stats_->write(statsFile_, info.name ? info.name : "")) return true;
    std::fprintf(stderr, "--stats: cannot write \"%s\"\n", statsFile_.c_str());
    return false;
}

// Hands over each return once, with the counter value at which the frame noticed it; at is left
// alone when there is none.
bool Window::takeReturn(uint64_t& at) {
    if (!returned_) return false;
    returned_ = false;
    at = returnedAt_;
    return true;
}

}  // namespace eng

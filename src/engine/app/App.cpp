#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>

#include "engine/app/FrameStats.h"
#include "engine/app/Platform.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Ui.h"

namespace eng {

namespace {

// The window's picture is taken once the first frames have settled.
constexpr long kScreenshotFrame = 5;
// Without vsync the loop still sleeps down to about this rate; with it, a
// frame never takes less than the shortest one a real display shows (vsync
// that is claimed but not done must not spin the processor).
constexpr double kFallbackFrameSeconds = 1.0 / 60.0;
constexpr double kShortestFrameSeconds = 1.0 / 240.0;

// The world, then the UI on top of it.
void drawPicture(Renderer& renderer, Scene& scene, const Viewport& port) {
    renderer.drawWorld(scene, port);
    drawUi(scene, renderer.sdl(), port);
}

bool savePng(SDL_Surface* s, const std::string& path) {
    if (IMG_SavePNG(s, path.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

bool saveWindow(SDL_Renderer* r, const Viewport& port, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, port.windowWidth, port.windowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) std::fprintf(stderr, "cannot read the window's picture: %s\n", SDL_GetError());
    ok = ok && savePng(s, path);
    SDL_FreeSurface(s);
    return ok;
}

SDL_Renderer* makeRenderer(SDL_Window* w) {
    if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) return r;
    return SDL_CreateRenderer(w, -1, 0);
}

}  // namespace

int runWindowed(Engine& engine, const AppOptions& options) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.empty() ? "Game" : options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    SDL_Renderer* sdl = window ? makeRenderer(window) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    int code = 0;
    {
        Renderer renderer(sdl);
        Platform platform;
        FrameStats stats;
        std::unique_ptr<ScriptPlayer> player;
        if (options.script) player = std::make_unique<ScriptPlayer>(*options.script);
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        const Uint64 start = SDL_GetPerformanceCounter();
        Uint64 last = start;
        double dt = kFallbackFrameSeconds;  // the first frame has no measured length yet
        for (long frame = 1;; ++frame) {
            if (!platform.pumpEvents(window)) break;
            if (player) player->beginFrame(static_cast<double>(frame) / options.fps);
            if (platform.takeDeviceReset()) renderer.deviceReset();
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(sdl, &w, &h);
            viewport() = fitViewport(w, h);

            // Real time drives the frame; physics keeps its own fixed step.
            engine.frame(player ? 1.0f / static_cast<float>(options.fps) : static_cast<float>(dt));
            if (engine.quitRequested) break;

            drawPicture(renderer, engine.scene(), viewport());
            if (!options.screenshot.empty() && frame == kScreenshotFrame &&
                !saveWindow(sdl, viewport(), options.screenshot))
                code = 1;
            SDL_RenderPresent(sdl);
            if (!options.stats.empty())
                stats.framePresented(engine.scene().name(), w * h, renderer.stats().drawCalls, renderer.stats().sprites);

            Uint64 now = SDL_GetPerformanceCounter();
            double shortest = vsync ? kShortestFrameSeconds : kFallbackFrameSeconds;
            double spent = static_cast<double>(now - last) / freq;
            if (spent < shortest) {
                SDL_Delay(static_cast<Uint32>((shortest - spent) * 1000));
                now = SDL_GetPerformanceCounter();
            }
            dt = static_cast<double>(now - last) / freq;
            last = now;
            if (options.frames > 0 && frame >= options.frames) break;
            // A replay counts its seconds in game time, as a headless run does.
            double played = player ? static_cast<double>(frame) / options.fps : static_cast<double>(now - start) / freq;
            if (options.seconds > 0 && played >= options.seconds - kScriptTimeMargin) break;
        }
        // Leaving counts as going to the background: the game saves.
        if (onAppBackground) onAppBackground();
        if (!options.stats.empty() && !stats.write(options.stats, info.name ? info.name : "")) {
            std::fprintf(stderr, "--stats: cannot write \"%s\"\n", options.stats.c_str());
            code = 1;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    return code;
}

bool writeScreenshot(Engine& engine, const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "cannot take a %dx%d picture\n", width, height);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "cannot draw a picture: %s\n", SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    // The picture's own viewport stands in for the window's while it is drawn.
    Viewport saved = viewport();
    viewport() = fitViewport(width, height);
    {
        Renderer renderer(sdl);
        drawPicture(renderer, engine.scene(), viewport());
        SDL_RenderFlush(sdl);
    }
    viewport() = saved;
    SDL_DestroyRenderer(sdl);
    bool ok = savePng(surface, path);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng

// Drawing a level view: 300 sprites and a ground tilemap at 1280×720, on the
// headless software path and (with a display, e.g. under xvfb-run) in a
// window, each after a few frames of warm-up; and apart from them, the cold
// start from an atlas with nothing decoded to the first frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintCounter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprites = 300;

// A level view as a level has it: a sky, a few hills and clouds far away,
// props, and the rest small things (pickups, enemies, platform pieces)
// spread over the view and a little beyond, over three rows of ground.
std::unique_ptr<eng::Scene> levelView() {
    auto scene = std::make_unique<eng::Scene>("Bench");
    eng::Scene& s = *scene;
    auto* cam = s.createObject("Main Camera");
    cam->transform().setPosition({0, 2, 0});
    cam->addComponent<eng::Camera>();
    auto add = [&](const char* sprite, eng::Vec2 at, const char* layer, int order, float parallax) {
        auto* g = s.createObject(sprite);
        g->transform().setPosition({at.x, at.y, 0});
        auto* r = g->addComponent<eng::SpriteRenderer>();
        r->sprite.name = sprite;
        r->sortingLayer = layer;
        r->sortingOrder = order;
        r->parallax = parallax;
        return r;
    };
    add("sky", {0, 0}, "Background", -10, 0)->drawSize = {20, 11};
    struct Big {
        const char* sprite;
        int count;
        float y, parallax;
    };
    const Big big[] = {{"hill-far", 3, -1, 0.3f}, {"hill", 3, -1, 0.5f}, {"cloud", 5, 5, 0.6f},
                       {"palm-tree", 6, -1, 1}, {"bush", 10, -1, 1}};
    int n = 1;
    for (const Big& b : big)
        for (int i = 0; i < b.count; ++i, ++n)
            add(b.sprite, {-10 + 20.0f * (i + 0.5f) / b.count, b.y}, b.parallax < 1 ? "Background" : "Default", -5,
                b.parallax);
    const char* small[] = {"carrot", "heart", "ground-top", "carrot", "fx-square"};
    for (int i = 0; n < kSprites; ++i, ++n) {
        auto* r = add(small[i % 5], {-10 + 20.0f * (i % 97) / 97, static_cast<float>((i * 37) % 60) / 10.0f},
                      "Default", i % 5, 1);
        if (i % 7 == 0) r->transform().setLocalRotation(static_cast<float>(i % 45));
    }
    auto* ground = s.createObject("Ground");
    auto* t = ground->addComponent<eng::Tilemap>();
    t->width = 200;
    t->height = 6;
    t->origin = {-100, -1};
    for (int row = 0; row < t->height; ++row)
        for (int col = 0; col < t->width; ++col) t->tiles.push_back(row == 0 ? "ground-top" : "ground-fill");
    return scene;
}

bool atlasReady(benchmark::State& state) {
    if (eng::atlas().empty() && !eng::atlas().loadIndex()) {
        state.SkipWithError("no atlas: build the atlas target first");
        return false;
    }
    return true;
}

// Frames drawn before the measured ones: the first uploads the view's pages
// and makes the scaled copies, the cold start measured on its own below.
constexpr int kWarmUpFrames = 3;

// Argument 1: the game's way (hidden art left out, opaque art unblended);
// 0: the plain way, every quad whole and blended over a cleared picture.
void BM_LevelViewSoftware(benchmark::State& state) {
    if (!atlasReady(state)) return;
    eng::Engine engine;
    engine.setScene(levelView());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        eng::Renderer renderer(sdl);
        renderer.setSkipHidden(state.range(0) != 0);
        eng::Viewport port = eng::fitViewport(kWidth, kHeight);
        auto frame = [&] {
            renderer.drawWorld(engine.scene(), port);
            SDL_RenderFlush(sdl);
        };
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
        double painted = eng::PaintCounter::total();
        for (auto _ : state) frame();
        state.counters["overdraw"] = (eng::PaintCounter::total() - painted) / static_cast<double>(state.iterations()) /
                                     (kWidth * kHeight);
        state.counters["quads"] = renderer.stats().sprites;
        state.counters["drawCalls"] = renderer.stats().drawCalls;
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_LevelViewSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LevelViewWindow(benchmark::State& state) {
    if (!atlasReady(state)) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? eng::createWindowRenderer(window, false) : nullptr;
    if (!sdl) {
        state.SkipWithError("no accelerated renderer");
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    {
        eng::Engine engine;
        engine.setScene(levelView());
        eng::Renderer renderer(sdl);
        renderer.setSkipHidden(state.range(0) != 0);
        eng::Viewport port = eng::fitViewport(kWidth, kHeight);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl, &info);
        state.SetLabel(info.name);
        auto frame = [&] {
            renderer.drawWorld(engine.scene(), port);
            SDL_RenderPresent(sdl);
        };
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
        for (auto _ : state) frame();
        state.counters["drawCalls"] = renderer.stats().drawCalls;
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_LevelViewWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// From nothing decoded to the first frame: the index read, the view's pages
// decoded (in parallel) and uploaded, the frame drawn. The files themselves
// are in the system's cache after the first iteration.
void BM_ColdFirstFrame(benchmark::State& state) {
    if (!atlasReady(state)) return;
    eng::Engine engine;
    engine.setScene(levelView());  // names the view's sprites, which the atlas keeps to
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    long bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        eng::atlas().clear();
        eng::atlas().loadIndex();
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        {
            eng::Renderer renderer(sdl);
            renderer.drawWorld(engine.scene(), eng::fitViewport(kWidth, kHeight));
            SDL_RenderFlush(sdl);
            bytes = eng::atlas().residentBytes();
            pages = eng::atlas().residentPages();
        }
        SDL_DestroyRenderer(sdl);
    }
    state.counters["pages"] = pages;
    state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_ColdFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

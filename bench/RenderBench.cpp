// Drawing a level view: 300 sprites and a ground tilemap at 1280×720, on the
// headless software path and (with a display, e.g. under xvfb-run) in a
// window; and the start-up from a warm atlas to the first frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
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

void BM_LevelViewSoftware(benchmark::State& state) {
    if (!atlasReady(state)) return;
    eng::Engine engine;
    engine.setScene(levelView());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        eng::Renderer renderer(sdl);
        eng::Viewport port = eng::fitViewport(kWidth, kHeight);
        for (auto _ : state) {
            renderer.drawWorld(engine.scene(), port);
            SDL_RenderFlush(sdl);
        }
        state.counters["quads"] = renderer.stats().sprites;
        state.counters["drawCalls"] = renderer.stats().drawCalls;
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_LevelViewSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LevelViewWindow(benchmark::State& state) {
    if (!atlasReady(state)) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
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
        eng::Viewport port = eng::fitViewport(kWidth, kHeight);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl, &info);
        state.SetLabel(info.name);
        for (auto _ : state) {
            renderer.drawWorld(engine.scene(), port);
            SDL_RenderPresent(sdl);
        }
        state.counters["drawCalls"] = renderer.stats().drawCalls;
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_LevelViewWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Index read, pages decoded and uploaded, the first frame drawn.
void BM_StartupToFirstFrame(benchmark::State& state) {
    if (!atlasReady(state)) return;
    eng::Engine engine;
    engine.setScene(levelView());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    for (auto _ : state) {
        eng::atlas().clear();
        eng::atlas().loadIndex();
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        {
            eng::Renderer renderer(sdl);
            renderer.drawWorld(engine.scene(), eng::fitViewport(kWidth, kHeight));
            SDL_RenderFlush(sdl);
        }
        SDL_DestroyRenderer(sdl);
    }
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

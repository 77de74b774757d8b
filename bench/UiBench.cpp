// Cost of the UI per frame on a level overlay: routing two fingers, and
// drawing at 1280x720 with the software renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/input/Pointer.h"
#include "engine/render/Viewport.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiEventSystem.h"

namespace {

constexpr int kControls = 40;

// A canvas with a row of controls along the bottom, each with a label.
struct Overlay {
    eng::Engine engine;
    Overlay() {
        eng::registerUiComponents(eng::registry());
        engine.setScene(std::make_unique<eng::Scene>("Bench"));
        // There is no window to take a size from, so the viewport is set by hand to the whole
        // 1280x720 picture.
        eng::viewport() = {1280, 720, 0, 0, 1280, 720};
        eng::Scene& s = engine.scene();
        auto* canvas = s.createObject("Canvas");
        canvas->addComponent<eng::Canvas>();
        for (int i = 0; i < kControls; ++i) {
            auto* g = s.createObject("Control" + std::to_string(i), &canvas->transform());
            auto* rt = g->addComponent<eng::RectTransform>();
            rt->anchorMin = rt->anchorMax = {0, 0};
            rt->pivot = {0, 0};
            // Twenty controls to a row, 96 units apart, which leaves a gap of 6 between boxes of
            // 90. Control 25 lands in column 5 of the second row, at (480, 96).
            rt->anchoredPosition = {static_cast<float>(i % 20) * 96, static_cast<float>(i / 20) * 96};
            rt->sizeDelta = {90, 90};
            g->addComponent<eng::Image>()->color = {0.2f, 0.6f, 0.9f, 0.6f};
            g->addComponent<eng::EventTrigger>();
            auto* label = s.createObject("Label", &g->transform());
            label->addComponent<eng::Text>()->text = std::to_string(i);
        }
        // Activated in one go, once the whole tree of controls and labels is built.
        s.activateAll();
    }
};

void BM_RouteTwoFingers(benchmark::State& state) {
    Overlay o;
    // The event system is shared and outlives a single overlay, so state from an earlier run is
    // dropped first.
    eng::uiEvents().reset();
    using T = eng::PointerEvent::Type;
    // Finger 11 presses, slides 50 to the right and lifts; finger 12 presses and lifts in place.
    // Both are up again by the end, so each iteration starts with no finger down. One dispatch
    // handles the whole batch.
    for (auto _ : state) {
        eng::pointers().push({T::Down, 11, 60, 680});
        eng::pointers().push({T::Down, 12, 1200, 680});
        eng::pointers().push({T::Move, 11, 110, 680});
        eng::pointers().push({T::Up, 12, 1200, 680});
        eng::pointers().push({T::Up, 11, 110, 680});
        eng::dispatchPointerEvents(o.engine.scene());
    }
    // Five is the number of events pushed per iteration and must follow any change to the list
    // above.
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_RouteTwoFingers);

void BM_DrawOverlay(benchmark::State& state) {
    Overlay o;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    eng::drawUi(o.engine.scene(), r, eng::viewport());  // labels rendered once
    for (auto _ : state) eng::drawUi(o.engine.scene(), r, eng::viewport());
    // UI resources go before the renderer they were drawn with, and the surface goes last because
    // the software renderer paints into it.
    eng::releaseUiResources();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawOverlay)->Unit(benchmark::kMicrosecond);

}  // namespace

// The per-frame audio update with many sources sounding at once.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Time.h"
#include "engine/runtime/Engine.h"

namespace {

void BM_AudioUpdate(benchmark::State& state) {
    // Switched off before any source exists, so the run needs no sound device.
    eng::audio::setOutputEnabled(false);
    eng::Engine engine;
    engine.setScene(std::make_unique<eng::Scene>("Bench"));
    for (int i = 0; i < state.range(0); ++i) {
        auto* g = engine.scene().createObject("Speaker");
        auto* s = g->addComponent<eng::AudioSource>();
        s->clip = {"jump"};
        s->loop = true;
        engine.scene().activate(g);
        // Each source carries a looping clip and a one-shot on top of it.
        s->playOneShot({"carrot"});
    }
    // The clock steps once, outside the loop, so the measured updates all run at the same clock
    // time.
    eng::clock().advance(1.0f / 60);
    for (auto _ : state) eng::updateAudio(engine.scene());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioUpdate)->Arg(16)->Arg(256);

}  // namespace

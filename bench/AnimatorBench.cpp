// Cost of the animation step for a scene full of animated objects.
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

// The benchmark sets only "moving", so the animators are driven between Idle and Run; it never
// fires "death" and never sets "velocity".
const char* kController = R"({
    "parameters": [{"name": "moving", "type": "bool"}, {"name": "velocity", "type": "float"},
                   {"name": "death", "type": "trigger"}],
    "states": [
        {"name": "Idle", "frames": ["i0", "i1", "i2", "i3"], "frameRate": 8},
        {"name": "Run", "frames": ["r0", "r1", "r2", "r3", "r4", "r5"], "frameRate": 12},
        {"name": "Jump", "frames": ["j0"]},
        {"name": "Death", "frames": ["d0", "d1", "d2"], "loop": false}
    ],
    "transitions": [
        {"from": "*", "to": "Death", "conditions": [{"parameter": "death"}]},
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "moving"}]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "moving", "mode": "false"}]},
        {"from": "Run", "to": "Jump", "conditions": [{"parameter": "velocity", "mode": "greater", "value": 0.1}]},
        {"from": "Jump", "to": "Idle", "exitTime": 1}
    ]
})";

void AdvanceAnimators(benchmark::State& state) {
    eng::Engine engine;
    engine.setScene(std::make_unique<eng::Scene>("Bench"));
    eng::addAnimatorController("Bench", eng::AnimatorController::parse(kController, "animators/Bench.json"));
    std::vector<eng::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto* g = engine.scene().createObject("A" + std::to_string(i));
        g->addComponent<eng::SpriteRenderer>();
        auto* a = g->addComponent<eng::Animator>();
        a->controller = "Bench";
        engine.scene().activate(g);
        // Even indices start with "moving" true and odd ones with it false, so half of the crowd
        // is asked to run from the start.
        a->setBool("moving", i % 2 == 0);
        animators.push_back(a);
    }
    // Every 30th step sets "moving" on each seventh animator: step 30 gives false, as 30 % 60 is
    // 30, step 60 gives true, and so on in turn. With 100 animators that touches 15 of them,
    // indices 0 to 98.
    long frame = 0;
    for (auto _ : state) {
        // Parameters change now and then, as game code would set them.
        if (++frame % 30 == 0)
            for (size_t i = 0; i < animators.size(); i += 7) animators[i]->setBool("moving", frame % 60 == 0);
        eng::advanceAnimators(engine.scene(), 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The controllers are registered apart from the engine, so they are cleared by hand before the
    // next run registers "Bench" again.
    eng::clearAnimatorControllers();
}
BENCHMARK(AdvanceAnimators)->Arg(100)->Arg(1000);

}  // namespace

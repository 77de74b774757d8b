// Cost of the control layout's frame in a level full of objects: it looks
// the heroes up by name every frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "controls/ControllerManager.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Engine.h"
#include "heroes/Heroes.h"

namespace {

void ControlLayoutFrame(benchmark::State& state) {
    // An empty data folder: the player's own preferences stay out of it.
    auto dir = std::filesystem::temp_directory_path() / "lopkin-bench-controls";
    std::filesystem::create_directories(dir);
    eng::setDataDir(dir.string());
    eng::Preferences::reload();
    eng::Engine engine;
    engine.setScene(std::make_unique<eng::Scene>("Bench"));
    eng::Scene& scene = engine.scene();
    for (int i = 0; i < state.range(0); ++i) scene.activate(scene.createObject("Thing" + std::to_string(i)));
    scene.activate(scene.createObject("Quadle"));
    auto* manager = scene.createObject("TouchControls")->addComponent<ControllerManager>();
    for (auto* field : {&manager->joystick, &manager->arrowKeys, &manager->jumpButton, &manager->sprintButton,
                        &manager->spinButton, &manager->flyButton, &manager->tornadoButton, &manager->powerBar,
                        &manager->healthBar, &manager->carrotBar}) {
        auto* part = scene.createObject("Part");
        scene.activate(part);
        *field = part;
    }
    scene.activate(manager->gameObject());
    engine.frame(1.0f / 60.0f);
    Quadle::state.inWater = state.range(1) != 0;
    for (auto _ : state) manager->Update();
    Quadle::state.inWater = false;
    state.SetItemsProcessed(state.iterations());
}
// Objects in the level; on land (0) or in water (1).
BENCHMARK(ControlLayoutFrame)->Args({100, 0})->Args({2000, 0})->Args({2000, 1});

}  // namespace

// A whole engine frame of the test level with the rabbit in play: every
// collider of the level, the scaffolding (overlay, touch controls, gauge,
// opening, death manager, music), the spawner following the hero, the
// backdrop and the switch ball.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/loader/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Registry.h"
#include "game/Registration.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_TestLevelFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "lopkin-bench-test-level";
    std::filesystem::remove_all(folder);
    eng::setDataDir(folder.string());
    game::registerGame(eng::registry());
    eng::SceneLoader::setUp();
    eng::Engine engine;
    engine.setScene(eng::SceneLoader::load("test"));
    engine.frame(kFrame);
    if (!eng::findWithTag("Player")) {
        state.SkipWithError("no hero in the test level");
        return;
    }
    long frame = 0;
    for (auto _ : state) {
        // Hops on the spot at the start, clear of every hazard.
        eng::input().beginFrame();
        eng::input().setKey(eng::Key::Space, frame++ % 60 < 20);
        engine.frame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(engine.scene().objects().size());
    eng::input().clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TestLevelFrame);

}  // namespace

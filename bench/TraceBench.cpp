// Cost of the headless trace per frame, and of a stored preference.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Trace.h"

namespace {

constexpr int kLevelObjects = 300;

void TraceFrameOfALevel(benchmark::State& state) {
    eng::Scene scene("1-1");
    for (int i = 0; i < kLevelObjects; ++i) {
        eng::GameObject* g = scene.createObject("Object" + std::to_string(i));
        // Each object gets its own fractional position, so the trace has varied numbers to write
        // out: object 100 stands near (37, -11).
        g->transform().setPosition({i * 0.37f, i * -0.11f, 0});
    }
    size_t bytes = 0;
    for (auto _ : state) {
        // Turning the trace into text is timed along with building it.
        std::string line = eng::traceFrame(scene, 1, 1.0 / 60).dump();
        bytes = line.size();
        benchmark::DoNotOptimize(line);
    }
    // The size of the last line; the scene does not change between iterations.
    state.counters["bytes/frame"] = static_cast<double>(bytes);
}
BENCHMARK(TraceFrameOfALevel)->Unit(benchmark::kMicrosecond);

// Every set is written to disk at once (temporary file, fsync, rename).
void StoreOnePreference(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "lopkin-bench-prefs";
    std::filesystem::create_directories(dir);
    eng::setDataDir(dir.string());
    // Reloaded after the folder is set, so that the preferences come from the scratch folder.
    eng::Preferences::reload();
    float v = 0;
    // The value grows by 1 each time, so a set does not repeat the one before it.
    for (auto _ : state) eng::Preferences::setFloat("jumpPosX", v += 1);
    eng::Preferences::reload();
    std::filesystem::remove_all(dir);
}
BENCHMARK(StoreOnePreference)->Unit(benchmark::kMicrosecond);

}  // namespace

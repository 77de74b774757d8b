// Cost of the game-flow steps that run every frame: a dead hero's frame
// (the save record is read again each frame, as the carrot count falls
// back to it) and a frame with the advert stand-in on screen.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Registry.h"
#include "flow/DeathManager.h"
#include "flow/SaveManager.h"
#include "game/Registration.h"
#include "heroes/Lopkin.h"
#include "services/Adverts.h"

namespace {

std::string scratchFolder() {
    auto dir = std::filesystem::temp_directory_path() / "lopkin-flow-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

void DeadHeroFrame(benchmark::State& state) {
    game::registerGame(eng::registry());
    eng::setDataDir(scratchFolder());
    eng::Engine engine;
    engine.setScene(std::make_unique<eng::Scene>("1-1"));
    eng::Scene& s = engine.scene();
    auto* pm = s.createObject("PlayerManager");
    pm->addComponent<SaveManager>()->lifeCount = 3;
    s.activate(pm);
    auto* hero = s.createObject("Lopkin");
    hero->setTag("Player");
    s.activate(hero);
    auto* dm = s.createObject("DeathManager")->addComponent<DeathManager>();
    auto* mask = s.createObject("Mask");
    dm->mask = mask;
    s.activate(dm->gameObject());
    Lopkin::state.isDead = true;
    for (auto _ : state) {
        mask->transform().setLocalScale({1000, 1000, 1});  // never shuts
        engine.frame(1.0f / 60.0f);
    }
    Lopkin::state.isDead = false;
}
BENCHMARK(DeadHeroFrame);

void AdvertOnScreenFrame(benchmark::State& state) {
    eng::Engine engine;
    engine.setScene(std::make_unique<eng::Scene>("GameOver"));
    Adverts::reset();
    for (auto _ : state) {
        if (Adverts::showing() == Adverts::Showing::None) Adverts::showInterstitial();
        engine.frame(1.0f / 60.0f);
    }
    Adverts::reset();
}
BENCHMARK(AdvertOnScreenFrame);

}  // namespace

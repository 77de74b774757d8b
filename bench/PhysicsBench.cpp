// Physics costs: headless frames of scenes full of bodies, and raycasts in a
// level of static tiles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <type_traits>

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Ticker : eng::Behaviour {
    long ticks = 0;
    void Update() override { ++ticks; }
};

// Walks to and fro, as ground enemies do, so its body never sleeps.
struct Walker : eng::Behaviour {
    eng::Rigidbody2D* body = nullptr;
    float speed = 1;
    void Start() override { body = gameObject()->getComponent<eng::Rigidbody2D>(); }
    void Update() override {
        if (eng::Time::frameCount() % 30 == 0) speed = -speed;
        body->setVelocity({speed, body->velocity().y});
    }
};

// Moved by code every frame on a kinematic body, as the heroes and most
// enemies are; its contacts come from the engine's own pair search.
struct Patroller : eng::Behaviour {
    float x0 = 0;
    void Start() override { x0 = transform().position().x; }
    void Update() override {
        float t = static_cast<float>(eng::Time::time());
        transform().setPosition({x0 + 0.25f * std::sin(t * 3), transform().position().y, 0});
    }
};

eng::GameObject* addStaticBox(eng::Scene& s, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject* g = s.createObject("Tile");
    g->transform().setPosition(at);
    g->addComponent<eng::BoxCollider2D>()->setSize(size);
    s.activate(g);
    return g;
}

// n crates (body, box, behaviour) standing in a row on one long ground.
template <class B>
void buildCrates(eng::Scene& s, int n) {
    addStaticBox(s, {n * 0.5f, -0.5f}, {n + 10.0f, 1});
    for (int i = 0; i < n; ++i) {
        eng::GameObject* g = s.createObject("Crate");
        g->transform().setPosition({static_cast<float>(i), 0.26f});
        g->addComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.5f});
        auto* rb = g->addComponent<eng::Rigidbody2D>();
        rb->setConstraints(eng::Constraints::FreezeRotation);
        if constexpr (std::is_same_v<B, Patroller>) {
            rb->setBodyType(eng::BodyType::Kinematic);
            rb->setUseFullKinematicContacts(true);
        }
        g->addComponent<B>();
        s.activate(g);
    }
}

template <class B>
void BM_HeadlessFrame(benchmark::State& state) {
    eng::registerEngineComponents(eng::registry());
    eng::Engine engine;
    engine.setScene(std::make_unique<eng::Scene>("Bench"));
    buildCrates<B>(engine.scene(), static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) engine.frame(kFrame);  // settle first
    for (auto _ : state) engine.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_TEMPLATE(BM_HeadlessFrame, Ticker)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HeadlessFrame, Walker)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HeadlessFrame, Patroller)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A level of tiles: a ground strip, steps and floating platforms.
void buildLevel(eng::Scene& s, int tiles) {
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < tiles; ++i) {
        if (i % 2 == 0) addStaticBox(s, {static_cast<float>(i / 2), 0}, {1, 1});
        else addStaticBox(s, {next() * tiles * 0.5f, 2 + next() * 20}, {1 + next() * 3, 1});
    }
}

void BM_Raycast(benchmark::State& state) {
    eng::registerEngineComponents(eng::registry());
    eng::Engine engine;
    engine.setScene(std::make_unique<eng::Scene>("Bench"));
    const int tiles = static_cast<int>(state.range(0));
    buildLevel(engine.scene(), tiles);
    engine.frame(kFrame);
    const bool down = state.range(1) == 0;
    float x = 0;
    for (auto _ : state) {
        x += 0.37f;
        if (x > tiles * 0.5f) x = 0;
        eng::RaycastHit2D hit = down ? eng::physics2d::raycast({x, 25}, {0, -1}, 30)
                                     : eng::physics2d::raycast({0, 1 + x * 0.03f}, {1, 0}, tiles * 0.5f);
        benchmark::DoNotOptimize(hit);
    }
}
// Second argument: 0 casts down through the level, 1 along it.
BENCHMARK(BM_Raycast)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kNanosecond);

}  // namespace

// The rabbit's cost per frame on a small level of ground, walls, ramps and
// ledges: its input, motor and collision controller with all their rays,
// alone and as part of a whole engine frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/loader/SceneLoader.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "game/Registration.h"
#include "heroes/Controller2D.h"
#include "heroes/Lopkin.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void box(eng::Scene& s, const char* tag, eng::Vec2 center, eng::Vec2 size) {
    eng::GameObject* g = s.createObject(tag);
    g->setTag(tag);
    g->setLayer(eng::layers::fromName(tag));
    g->transform().setPosition(center);
    g->addComponent<eng::BoxCollider2D>()->setSize(size);
    s.activate(g);
}

void ramp(eng::Scene& s, std::vector<eng::Vec2> points) {
    eng::GameObject* g = s.createObject("Ramp");
    g->setTag("Ground");
    g->setLayer(eng::layers::fromName("Ground"));
    g->addComponent<eng::PolygonCollider2D>()->setPoints(std::move(points));
    s.activate(g);
}

// Ground from x = 0 to 40 between two walls, a hill of two 30° ramps, a
// 45° ramp onto a raised step, loose blocks, and one-way ledges above.
void buildLevel(eng::Scene& s) {
    box(s, "Ground", {20, -0.5f}, {40, 1});
    box(s, "Wall", {-0.5f, 3}, {1, 8});
    box(s, "Wall", {40.5f, 3}, {1, 8});
    const float h = std::tan(30 * eng::kDeg2Rad) * 2;
    ramp(s, {{6, 0}, {8, 0}, {8, h}});
    ramp(s, {{8, 0}, {10, 0}, {8, h}});
    ramp(s, {{20, 0}, {21, 0}, {21, 1}});
    box(s, "Ground", {25, 0.5f}, {8, 1});
    for (int i = 0; i < 12; ++i) box(s, "Ground", {31.5f + i * 0.7f, 0.2f}, {0.4f, 0.4f});
    for (int i = 0; i < 6; ++i) box(s, "Platform", {3 + i * 6.0f, 2.4f}, {2, 0.25f});
}

Lopkin* buildRabbit() {
    eng::GameObject* g = eng::instantiate({"Lopkin"}, {2, 0.585f});
    return g ? g->getComponent<Lopkin>() : nullptr;
}

// Runs to and fro between the walls and jumps now and then.
struct Bot {
    eng::Key dir = eng::Key::Right;
    long frame = 0;
    int turns = 0;  // walls reached: shows the run covers the level
    void drive(Lopkin& hero) {
        eng::InputState& in = eng::input();
        in.beginFrame();
        const CollisionInfo& c = hero.gameObject()->getComponent<Controller2D>()->collisions;
        if ((dir == eng::Key::Right && c.right) || (dir == eng::Key::Left && c.left)) {
            in.setKey(dir, false);
            dir = dir == eng::Key::Right ? eng::Key::Left : eng::Key::Right;
            ++turns;
        }
        in.setKey(dir, true);
        in.setKey(eng::Key::Space, frame % 50 < 20);
        ++frame;
    }
};

struct Setup {
    Setup() {
        game::registerGame(eng::registry());
        eng::SceneLoader::setUp();
        engine.setScene(std::make_unique<eng::Scene>("Bench"));
        buildLevel(engine.scene());
        hero = buildRabbit();
        engine.frame(kFrame);
    }
    ~Setup() { eng::input().clear(); }
    eng::Engine engine;
    Lopkin* hero = nullptr;
    Bot bot;
};

// Input, motor and controller: the rabbit's own per-frame step.
void BM_RabbitStep(benchmark::State& state) {
    Setup s;
    if (!s.hero) {
        state.SkipWithError("the Lopkin template does not load");
        return;
    }
    auto* controller = s.hero->gameObject()->getComponent<Controller2D>();
    for (auto _ : state) {
        s.bot.drive(*s.hero);
        s.hero->Update();
        controller->Update();
    }
    state.counters["turns"] = s.bot.turns;
}
BENCHMARK(BM_RabbitStep);

// A whole engine frame of the level with the rabbit in it (physics step and
// contacts, animator, starts and sequences included).
void BM_RabbitFrame(benchmark::State& state) {
    Setup s;
    if (!s.hero) {
        state.SkipWithError("the Lopkin template does not load");
        return;
    }
    for (auto _ : state) {
        s.bot.drive(*s.hero);
        s.engine.frame(kFrame);
    }
    state.counters["turns"] = s.bot.turns;
}
BENCHMARK(BM_RabbitFrame);

}  // namespace

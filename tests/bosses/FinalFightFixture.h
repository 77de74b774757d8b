#pragma once
// The final fight built in code from the game's own templates: a floor, the
// villain with his two spots, the rabbit, the punches, the chest, the walls
// and the victory, stepped by hand at 60 frames a second.
#include <functional>
#include <string>

#include "bosses/FinalBossOut.h"
#include "bosses/Punch.h"
#include "bosses/PunchController.h"
#include "bosses/Vantor.h"
#include "bosses/VantorCollder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/render/Viewport.h"
#include "level/Coin.h"
#include "level/CoinSpawn.h"
#include "tests/heroes/HeroFixture.h"

namespace test {

class FinalFightTest : public HeroTest {
protected:
    static constexpr float kSpotX = 3.5f;  // his spots at -3.5 and 3.5 on the floor y = 0

    FinalFightTest() {
        ResetFight();
        eng::audio::clearStartLog();
        eng::Random::seed(3);
        start_ = eng::Time::time();
    }
    ~FinalFightTest() override { ResetFight(); }

    static void ResetFight() {
        Vantor::life = 0;
        Vantor::canStart = Vantor::isDead = false;
        CoinSpawn::isCrated = false;
    }

    // Seconds since the test began.
    double Elapsed() const { return eng::Time::time() - start_; }
    // Frames until `seconds` have passed since the test began.
    void RunTo(double seconds) {
        while (Elapsed() + 1e-6 < seconds) Step();
    }
    // Frames until the condition holds; false when it did not within `limit` seconds.
    bool StepUntil(const std::function<bool()>& done, double limit = 20) {
        for (int n = 0; n <= static_cast<int>(limit * 60); ++n) {
            if (done()) return true;
            Step();
        }
        return false;
    }

    // An instance of a template whose behaviour T gets its fields before it
    // wakes, as a level's object properties set them.
    template <class T>
    T* Place(const std::string& prefab, eng::Vec3 at, const std::function<void(T&)>& setup = {}) {
        const eng::ObjectDesc& desc = eng::prefabs().get(prefab);
        auto roots = eng::buildObjects(scene(), {desc}, nullptr, {prefab});
        eng::GameObject* g = roots.front();
        g->transform().setPosition(at);
        T* t = g->getComponentInChildren<T>(true);
        if (setup) setup(*t);
        scene().activate(g);
        return t;
    }

    // The floor, his two spots and the villain himself on the right one.
    Vantor* Villain() {
        Ground(-12, 12);
        left_ = Marker("Spot Left", {-kSpotX, 0});
        right_ = Marker("Spot Right", {kSpotX, 0});
        music_ = Marker("SoundManager", {0, 0});
        return Place<Vantor>("Vantor", {kSpotX, 0}, [this](Vantor& v) { v.pos = {left_, right_}; });
    }
    eng::GameObject* Marker(const std::string& name, eng::Vec3 at) {
        eng::GameObject* g = scene().createObject(name);
        g->transform().setPosition(at);
        scene().activate(g);
        return g;
    }

    static std::string Sprite(eng::Behaviour* b) {
        return b->gameObject()->getComponent<eng::SpriteRenderer>()->sprite.name;
    }
    static bool ColliderOn(eng::Behaviour* b) { return b->gameObject()->getComponent<eng::BoxCollider2D>()->enabled(); }
    static std::string AnimState(eng::Behaviour* b) { return b->gameObject()->getComponent<eng::Animator>()->currentStateName(); }

    // The rabbit dropped onto whoever stands at x, from just above his head;
    // frames until it has landed on something or half a second has passed.
    void DropOn(Lopkin* hero, float x) {
        PlaceFeet(hero->gameObject(), {x, 1.8f});
        Lopkin::state.velocity = {};
        for (int n = 0; n < 30 && !Controller2D::bossDamaged; ++n) {
            Step();
            if (ControllerOf(hero).collisions.below) break;
        }
    }
    // Out of the way, far from both spots.
    void Park(Lopkin* hero) {
        PlaceFeet(hero->gameObject(), {-10, 0.05f});
        Lopkin::state.velocity = {};
    }

    eng::Ref<eng::GameObject> left_, right_, music_;

private:
    double start_ = 0;
};

}  // namespace test

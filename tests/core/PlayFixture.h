#pragma once
// A play scene built in code from the game's own templates: ground, markers
// and a stand-in hero on the "Player" layer, stepped by hand at 60 frames a
// second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/loader/SceneLoader.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefabs.h"
#include "game/Registration.h"
#include "heroes/Controller2D.h"
#include "tests/engine/Fixture.h"

namespace test {

class PlayTest : public EngineTest {
protected:
    static constexpr int kStartLives = 3;

    PlayTest() {
        game::registerGame(eng::registry());
        eng::SceneLoader::setUp();
        eng::Time::setTimeScale(1);
        eng::Random::seed(7);
        ResetCounters();
    }
    ~PlayTest() override { ResetCounters(); }

public:
    // Scene builders, public so that tables of cases can call them.
    static void ResetCounters() {
        Controller2D::keyNo = Controller2D::carrotCount = Controller2D::score = 0;
        Controller2D::lifeCount = kStartLives;
        Controller2D::bossDamaged = false;
    }

    // An instance of assets/prefabs/<name>.json, created as behaviours create them.
    eng::GameObject* Spawn(const std::string& prefab, eng::Vec3 at) {
        eng::GameObject* g = eng::instantiate(eng::Prefab{prefab}, at);
        EXPECT_NE(g, nullptr) << prefab;
        return g;
    }

    // An instance whose behaviour T gets its fields before it wakes, as a
    // level's object properties set them.
    template <class T, class Setup>
    T* Place(const std::string& prefab, eng::Vec3 at, Setup&& setup) {
        const eng::ObjectDesc& desc = eng::prefabs().get(prefab);
        auto roots = eng::buildObjects(scene(), {desc}, nullptr, {prefab});
        eng::GameObject* g = roots.front();
        g->transform().setPosition(at);
        T* t = g->getComponent<T>();
        setup(*t);
        scene().activate(g);
        return t;
    }

    eng::GameObject* Marker(const std::string& name, eng::Vec3 at) {
        eng::GameObject* g = scene().createObject(name);
        g->transform().setPosition(at);
        scene().activate(g);
        return g;
    }

    // A solid block with its top at `top`, from `left` to `right`.
    eng::GameObject* Block(const std::string& tag, float left, float right, float top = 0, float depth = 1) {
        eng::GameObject* g = scene().createObject(tag);
        g->setTag(tag);
        g->setLayer(eng::layers::fromName(tag == "Wall" ? "Wall" : "Ground"));
        g->transform().setPosition({(left + right) / 2, top - depth / 2});
        g->addComponent<eng::BoxCollider2D>()->setSize({right - left, depth});
        scene().activate(g);
        return g;
    }

    // The hero as the enemies and pickups see it: tagged "Player" on the
    // "Player" layer, a box and a kinematic body that asks for contacts.
    // `extra` names a registered component to add (such as "Controller2D").
    eng::GameObject* Hero(eng::Vec3 at, const std::string& extra = "") {
        eng::GameObject* g = scene().createObject("Lopkin");
        g->setTag("Player");
        g->setLayer(eng::layers::fromName("Player"));
        g->transform().setPosition(at);
        g->addComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.8f});
        auto* rb = g->addComponent<eng::Rigidbody2D>();
        rb->setBodyType(eng::BodyType::Kinematic);
        rb->setGravityScale(0);
        rb->setUseFullKinematicContacts(true);
        g->addComponent<eng::AudioSource>()->playOnAwake = false;
        if (const eng::TypeInfo* info = extra.empty() ? nullptr : eng::registry().find(extra))
            g->addComponent(info->make(), extra);
        scene().activate(g);
        return g;
    }

    void Seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }
    double Now() const { return eng::Time::time(); }

    template <class T>
    static T* Get(eng::GameObject* g) {
        return g ? g->getComponent<T>() : nullptr;
    }
    static std::string State(eng::GameObject* g) {
        auto* a = Get<eng::Animator>(g);
        return a ? a->currentStateName() : "";
    }
    // What a hero's defeat does to the enemy's animator.
    static void Defeat(eng::GameObject* g) { Get<eng::Animator>(g)->setTrigger("death"); }

    int CountNamed(const std::string& name) {
        int n = 0;
        for (auto& g : scene().objects())
            if (g->name() == name && !g->destroyed()) ++n;
        return n;
    }
    eng::GameObject* Named(const std::string& name) { return scene().findAny(name); }
};

}  // namespace test

/*
 * Builds physics scenes in code and records the contact events they produce. A test creates an
 * object, adds colliders, a body and perhaps a log, and then wakes it, which activates it in the
 * scene; staticBox does all of this for a plain box. Steps then advance the world, and each log
 * gathers its events as text in the order they arrive. Logs belong to their objects, so a log's
 * pointer must not be used once its object is gone.
 */
#pragma once
// Small physics scenes built by hand: objects with bodies and colliders, and
// a behaviour that writes down every contact event it gets.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/runtime/EngineComponents.h"
#include "tests/engine/Fixture.h"

namespace test {

struct ContactLog : eng::Behaviour {
    std::vector<std::string> events;
    void OnCollisionEnter(const eng::Collision& c) override { note("CollisionEnter", c.gameObject); }
    void OnCollisionExit(const eng::Collision& c) override { note("CollisionExit", c.gameObject); }
    void OnTriggerEnter(eng::Collider2D& c) override { note("TriggerEnter", c.gameObject()); }
    void OnTriggerStay(eng::Collider2D& c) override { note("TriggerStay", c.gameObject()); }
    void OnTriggerExit(eng::Collider2D& c) override { note("TriggerExit", c.gameObject()); }
    int count(const std::string& event) const {
        // Compares whole entries, so the event and the object's name must both match, as in
        // "TriggerEnter Water".
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // Stores the name as text, so an entry stays readable after the other object is destroyed.
    void note(const std::string& what, eng::GameObject* other) { events.push_back(what + " " + other->name()); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { eng::registerEngineComponents(eng::registry()); }

    eng::PhysicsWorld& world() { return eng::physicsOf(scene()); }

    // A bare object; add components, then wake() it like a level object.
    eng::GameObject* object(const std::string& name, eng::Vec2 position = {}) {
        eng::GameObject* g = scene().createObject(name);
        g->transform().setPosition(position);
        return g;
    }
    eng::BoxCollider2D* addBox(eng::GameObject* g, eng::Vec2 size = {1, 1}, bool trigger = false) {
        auto* c = g->addComponent<eng::BoxCollider2D>();
        c->setSize(size);
        c->setIsTrigger(trigger);
        return c;
    }
    eng::CircleCollider2D* addCircle(eng::GameObject* g, float radius, bool trigger = false) {
        auto* c = g->addComponent<eng::CircleCollider2D>();
        c->setRadius(radius);
        c->setIsTrigger(trigger);
        return c;
    }
    // Pass a gravity scale of 0 for a dynamic body that should stay where it is put.
    eng::Rigidbody2D* addBody(eng::GameObject* g, eng::BodyType type, float gravityScale = 1) {
        auto* rb = g->addComponent<eng::Rigidbody2D>();
        rb->setBodyType(type);
        rb->setGravityScale(gravityScale);
        return rb;
    }
    ContactLog* addLog(eng::GameObject* g) { return g->addComponent<ContactLog>(); }
    eng::GameObject* wake(eng::GameObject* g) {
        scene().activate(g);
        return g;
    }
    // A woken object with a static box and nothing else.
    eng::GameObject* staticBox(const std::string& name, eng::Vec2 position, eng::Vec2 size = {1, 1},
                               bool trigger = false) {
        eng::GameObject* g = object(name, position);
        addBox(g, size, trigger);
        return wake(g);
    }
    void steps(int n) {
        // Steps the world directly, without engine.frame, so n is an exact number of physics
        // steps, whatever the frame time.
        for (int i = 0; i < n; ++i) world().step();
    }
};

}  // namespace test

#pragma once
// Which colliders touch, step by step, and the contact events that follow.
//
// After every step the tracker gathers the touching pairs that earn events,
// compares them with the last step's and hands begin, stay and end events to
// the behaviours of both sides. Candidates come from Box2D's own contacts
// (pairs with a dynamic body) and from broad-phase queries around kinematic
// bodies, which Box2D never pairs with static or kinematic ones.
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

class b2Contact;
class b2Fixture;
class b2World;

namespace eng {

class Collider2D;
class Rigidbody2D;

class ContactTracker {
public:
    static constexpr float kContactOffset = PhysicsWorld::kContactOffset;
    // Touching shapes let go only this much beyond the offset, so a shape
    // resting on the edge of it does not flicker in and out.
    static constexpr float kReleaseSlack = 0.0025f;

    // Finds this step's touching pairs and queues the events.
    void update(b2World& world, const std::vector<Rigidbody2D*>& bodies);
    // Hands the queued events to behaviours.
    void dispatch();
    // A collider leaves the world: its contacts end now. The end events go
    // out with the next step's events, or at once to the other sides when
    // its object is being destroyed (it is freed before the next step).
    void forget(Collider2D* collider);
    bool touching(const Collider2D* a, const Collider2D* b) const;

private:
    enum class Kind { Collision, Trigger };
    struct Pair {
        uint64_t key;
        Collider2D* a;
        Collider2D* b;
        Kind kind;
    };
    enum class Event { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
    struct Queued {
        Event event;
        Ref<Collider2D> a, b;
    };

    // solved: Box2D's own contact for the pair, when it has one.
    void consider(b2Fixture* fa, b2Fixture* fb, const b2Contact* solved);
    bool wasTouching(uint64_t key) const;
    void queue(Event e, const Pair& p) { events_.push_back({e, p.a, p.b}); }
    static void deliver(Event e, Collider2D& self, Collider2D& other);

    std::vector<Pair> touching_;  // sorted by key
    std::vector<Pair> found_;
    std::vector<b2Fixture*> near_;
    std::vector<Queued> events_;
    std::vector<Queued> ended_;   // from colliders that left
};

}  // namespace eng

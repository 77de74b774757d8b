/*
 * Turns the contact state Box2D leaves after a step into enter, stay and exit calls on behaviours.
 * update offers candidate pairs to consider, which filters them into found_; walking found_ beside
 * touching_, the previous call's result, queues the events, and found_ then becomes the new
 * touching_. dispatch delivers the queue to both sides later, so handlers run outside the
 * comparison. forget takes a leaving collider's pairs out of touching_ between updates. Both lists
 * must be in key order when they are compared or searched.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/PhysicsBridge.h"
#include "engine/scene/Behaviour.h"

namespace eng {

namespace {

bool moves(b2Body* b) { return b->GetType() != b2_staticBody; }

// Collisions need a dynamic body, or a kinematic one that asks for them.
bool earnsCollisions(b2Body* b) {
    if (b->GetType() == b2_dynamicBody) return true;
    if (b->GetType() != b2_kinematicBody) return false;
    Rigidbody2D* rb = rigidbodyOf(b);
    return rb && rb->useFullKinematicContacts();
}

// The order of the arguments matters: callers put the lower index first, so a pair has one key
// whichever way round it was found. Indices 3 and 7 give 3 * 2^32 + 7 = 12884901895, while 7 and 3
// would give another number.
uint64_t keyOf(const Collider2D* a, const Collider2D* b) {
    return (static_cast<uint64_t>(a->id().index) << 32) | b->id().index;
}

// Collects candidates only: the broad phase compares bounding boxes, so a reported fixture may
// still be too far away, and consider measures the real gap.
class Neighbours : public b2QueryCallback {
public:
    Neighbours(b2Fixture* self, std::vector<b2Fixture*>& out) : self_(self), out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        // Pairs with a dynamic body come from Box2D's own contacts.
        if (f->GetBody() != self_->GetBody() && f->GetBody()->GetType() != b2_dynamicBody) out_.push_back(f);
        // Returning false would end the query at this fixture and lose the remaining neighbours.
        return true;
    }

private:
    b2Fixture* self_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace

void ContactTracker::consider(b2Fixture* fa, b2Fixture* fb, const b2Contact* solved) {
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    Kind kind;
    // One sensor is enough to make the pair a trigger, and then a plain kinematic body suffices,
    // without the full contacts flag that collisions ask of it.
    if (fa->IsSensor() || fb->IsSensor()) {
        if (!moves(ba) && !moves(bb)) return;
        kind = Kind::Trigger;
    } else {
        if (!earnsCollisions(ba) && !earnsCollisions(bb)) return;
        kind = Kind::Collision;
    }
    if (fixturesIgnoreEachOther(fa, fb)) return;  // also pairs made before the rule
    if (kind == Kind::Collision && solved) {
        // A collision that Box2D resolves begins once Box2D has solved it, so
        // a push given at the touch acts on the bounced body, not against
        // the impact still to come.
        if (!solved->IsTouching()) return;
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        if (a->id().index > b->id().index) std::swap(a, b);
        found_.push_back({keyOf(a, b), a, b, kind});
        return;
    }
    // Triggers and the pairs found around kinematic bodies are judged by distance, since for the
    // latter there is no Box2D contact to ask.
    float gap = fixtureGap(*fa, *fb);
    if (gap > kContactOffset + kReleaseSlack) return;
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (a->id().index > b->id().index) std::swap(a, b);
    uint64_t key = keyOf(a, b);
    // Between the two limits the last step decides. With a gap 0.001 beyond the offset, a pair
    // that was touching stays and a new one is refused; at 0.003 beyond, both have already been
    // turned away above. This needs touching_ to hold the previous step's pairs while update is
    // still gathering.
    if (gap > kContactOffset && !wasTouching(key)) return;
    found_.push_back({key, a, b, kind});
}

bool ContactTracker::wasTouching(uint64_t key) const {
    auto it = std::lower_bound(touching_.begin(), touching_.end(), key,
                               [](const Pair& p, uint64_t k) { return p.key < k; });
    // lower_bound gives the first key not below the one sought, which may belong to another pair,
    // hence the comparison.
    return it != touching_.end() && it->key == key;
}

void ContactTracker::update(b2World& world, const std::vector<Rigidbody2D*>& bodies) {
    found_.clear();
    // Box2D lists a contact as soon as the bounding boxes overlap, so being in this list does not
    // yet mean touching.
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) consider(c->GetFixtureA(), c->GetFixtureB(), c);

    for (Rigidbody2D* rb : bodies) {
        b2Body* body = rb->body();
        // Dynamic bodies are covered by the contact list above. A disabled body has no broad-phase
        // proxies, so asking its fixtures for a box would fail.
        if (!body || body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2AABB box = f->GetAABB(0);
            // The search box grows by the offset on each side because pairs count as touching
            // while still that far apart.
            box.lowerBound -= b2Vec2(kContactOffset, kContactOffset);
            box.upperBound += b2Vec2(kContactOffset, kContactOffset);
            near_.clear();
            Neighbours query(f, near_);
            world.QueryAABB(&query, box);
            for (b2Fixture* g : near_) consider(f, g, nullptr);
        }
    }

    // Two kinematic bodies find each other twice.
    std::sort(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    // unique removes only neighbouring equals, so it depends on the sort; the walk below relies on
    // both steps.
    found_.erase(std::unique(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                 found_.end());

    auto begin = [](Kind k) { return k == Kind::Trigger ? Event::TriggerEnter : Event::CollisionEnter; };
    auto end = [](Kind k) { return k == Kind::Trigger ? Event::TriggerExit : Event::CollisionExit; };
    size_t i = 0, j = 0;
    // Walks both sorted lists at once, taking the lower key first. With 5 and 9 touching before
    // and 9 and 12 found now, 5 ends, 9 goes on and 12 begins.
    while (i < touching_.size() || j < found_.size()) {
        if (j == found_.size() || (i < touching_.size() && touching_[i].key < found_[j].key)) {
            queue(end(touching_[i].kind), touching_[i]);
            ++i;
        } else if (i == touching_.size() || found_[j].key < touching_[i].key) {
            queue(begin(found_[j].kind), found_[j]);
            ++j;
        } else {
            // The same two colliders can change from collision to trigger when a sensor flag
            // changes: the old kind ends before the new one begins. A collision that merely goes
            // on queues nothing.
            if (touching_[i].kind != found_[j].kind) {
                queue(end(touching_[i].kind), touching_[i]);
                queue(begin(found_[j].kind), found_[j]);
            } else if (found_[j].kind == Kind::Trigger) {
                queue(Event::TriggerStay, found_[j]);
            }
            ++i;
            ++j;
        }
    }
    // The old list lands in found_, where the next update clears it and reuses its memory.
    touching_.swap(found_);
}

void ContactTracker::forget(Collider2D* collider) {
    std::vector<Queued> ending;
    for (const Pair& p : touching_)
        if (p.a == collider || p.b == collider)
            ending.push_back({p.kind == Kind::Trigger ? Event::TriggerExit : Event::CollisionExit, p.a, p.b});
    if (ending.empty()) return;
    // The pairs hold raw pointers, so they must go before the collider is freed. Removing them
    // before any delivery also means a handler that asks touching gets false, and the next update
    // does not end them a second time.
    std::erase_if(touching_, [collider](const Pair& p) { return p.a == collider || p.b == collider; });
    if (!collider->gameObject()->destroyed()) {
        ended_.insert(ended_.end(), ending.begin(), ending.end());
        return;
    }
    // A destroyed object is freed before the next step: the survivors hear
    // of the end now, while the leaving collider still exists.
    for (const Queued& q : ending) {
        // Only the other side is told. The references are tested for each pair because a handler
        // run for an earlier one may have destroyed something.
        Collider2D* other = q.a.get() == collider ? q.b.get() : q.a.get();
        if (other && q.a && q.b && !other->gameObject()->destroyed()) deliver(q.event, *other, *collider);
    }
}

bool ContactTracker::touching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b) return false;
    // Swaps the local pointers only, to match the order in which the stored keys were built.
    if (a->id().index > b->id().index) std::swap(a, b);
    return wasTouching(keyOf(a, b));
}

void ContactTracker::dispatch() {
    // Handlers may end contacts (queued for the next step) or start new ones.
    std::vector<Queued> batch;
    // Swapping leaves ended_ empty for whatever forget adds while handlers run, so the batch being
    // walked does not change. Ends from departed colliders go out ahead of the step's own events.
    batch.swap(ended_);
    batch.insert(batch.end(), events_.begin(), events_.end());
    events_.clear();
    for (const Queued& q : batch) {
        if (!q.a || !q.b) continue;
        deliver(q.event, *q.a, *q.b);
        // Tested again because the first side's handler may have destroyed either collider.
        if (!q.a || !q.b) continue;
        deliver(q.event, *q.b, *q.a);
    }
}

// To the behaviours on the collider's object and, when its body sits on an
// ancestor, on the body's object too.
void ContactTracker::deliver(Event e, Collider2D& self, Collider2D& other) {
    GameObject* targets[2] = {self.gameObject(), nullptr};
    if (Rigidbody2D* rb = self.carrier(); rb && rb->gameObject() != targets[0]) targets[1] = rb->gameObject();
    for (GameObject* g : targets) {
        if (!g) continue;
        // Goes by index and reads the size on each pass, since a handler may add components and so
        // invalidate an iterator.
        for (size_t i = 0; i < g->components().size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g->components()[i].get());
            if (!b || !b->isActiveAndEnabled()) continue;
            switch (e) {
                case Event::CollisionEnter: b->OnCollisionEnter({other.gameObject(), &other, &self}); break;
                case Event::CollisionExit: b->OnCollisionExit({other.gameObject(), &other, &self}); break;
                case Event::TriggerEnter: b->OnTriggerEnter(other); break;
                case Event::TriggerStay: b->OnTriggerStay(other); break;
                case Event::TriggerExit: b->OnTriggerExit(other); break;
            }
        }
    }
}

}  // namespace eng

/*
 * Drives a Box2D world: fixed steps, contacts and queries. Changed bodies and colliders wait in
 * dirty lists until sync carries them into Box2D, which happens before each step and each query. A
 * step then moves the bodies, lets them write back, syncs again and only after that updates and
 * dispatches the contacts. Bodies and colliders store their own slots in these lists, so queueing
 * twice is caught and leaving needs no search.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PhysicsBridge.h"

namespace eng {

namespace {

// Accumulated time this close to a whole step counts as one.
constexpr double kStepSlack = 1e-6;
// Rays shorter than this only test their origin.
constexpr float kShortestRay = 1e-6f;

// Box2D asks before it pairs two fixtures; layers that ignore each other
// never pair.
class LayerFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Both tests must agree: the layer rules can only forbid a pair, while Box2D's own filter
        // data still applies to the rest.
        return !fixturesIgnoreEachOther(a, b) && b2ContactFilter::ShouldCollide(a, b);
    }
};

class NearestOnRay : public b2RayCastCallback {
public:
    explicit NearestOnRay(LayerMask mask) : mask_(mask) {}
    // Box2D reports hits in any order; clipping the ray to each hit leaves
    // the nearest one last.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = colliderOf(f);
        // -1 makes Box2D pass over this fixture and keep the ray's length, so a masked-out shape
        // does not hide one behind it.
        if (!mask_.contains(c->gameObject()->layer())) return -1;
        hit.collider = c;
        hit.point = fromB2(point);
        hit.normal = fromB2(normal);
        hit.fraction = fraction;
        return fraction;
    }
    RaycastHit2D hit;

private:
    LayerMask mask_;
};

class ContainingPoint : public b2QueryCallback {
public:
    ContainingPoint(b2Vec2 p, LayerMask mask) : p_(p), mask_(mask) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = colliderOf(f);
        // The query reports fixtures whose bounding boxes match, so the exact test on the shape is
        // still needed. Returning true continues the search.
        if (!mask_.contains(c->gameObject()->layer()) || !f->TestPoint(p_)) return true;
        found = c;
        return false;
    }
    Collider2D* found = nullptr;

private:
    b2Vec2 p_;
    LayerMask mask_;
};

class OverlappingCircle : public b2QueryCallback {
public:
    OverlappingCircle(Vec2 center, float radius, LayerMask mask, bool all) : mask_(mask), all_(all) {
        circle_.m_p = toB2(center);
        // A negative radius counts as 0, which tests just the centre point.
        circle_.m_radius = std::max(radius, 0.0f);
    }
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = colliderOf(f);
        if (!mask_.contains(c->gameObject()->layer())) return true;
        // The circle is already in world coordinates, hence the identity transform. A gap of
        // exactly 0 counts as an overlap.
        if (shapeGap(circle_, b2Transform{b2Vec2_zero, b2Rot(0)}, *f->GetShape(), f->GetBody()->GetTransform()) > 0)
            return true;
        found.push_back(c);
        // False ends the query at the first overlap, which is whichever Box2D reports first and
        // not the nearest.
        return all_;
    }
    b2AABB box() const {
        b2Vec2 r{circle_.m_radius, circle_.m_radius};
        return {circle_.m_p - r, circle_.m_p + r};
    }
    std::vector<Collider2D*> found;

private:
    b2CircleShape circle_;
    LayerMask mask_;
    bool all_;
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<LayerFilter>()),
      world_(std::make_unique<b2World>(b2Vec2(0, kGravity))),
      contacts_(std::make_unique<ContactTracker>()) {
    // Box2D keeps the bare pointer, so the filter must live as long as the world uses it.
    world_->SetContactFilter(filter_.get());
    // A new world starts with the current rules, so its first step has nothing to refilter.
    layerRulesSeen_ = layerRules().generation;
    // Discrete collision, as bodies default to: a sixth of the step's cost
    // saved, and the game has no body fast enough to pass through a tile.
    world_->SetContinuousPhysics(false);
}

// Defined here, where ContactTracker is complete, as the unique_ptr needs for deleting it.
PhysicsWorld::~PhysicsWorld() = default;

bool PhysicsWorld::touching(const Collider2D* a, const Collider2D* b) const { return contacts_->touching(a, b); }

// --- stepping ----------------------------------------------------------------------

void PhysicsWorld::simulate() {
    Clock& c = clock();
    // With a step of 0.02, an accumulator of 0.05 runs two steps and leaves 0.01 for the next
    // frame. The slack can leave it a hair below zero, which the next frame evens out.
    for (int n = 0; c.physicsAccumulator + kStepSlack >= Time::kFixedDeltaTime; ++n) {
        // At the limit the whole steps still owed are dropped and only the fraction is kept;
        // otherwise one slow frame would pile up work for the next ones.
        if (n == kMaxStepsPerFrame) {
            c.physicsAccumulator = std::fmod(c.physicsAccumulator, static_cast<double>(Time::kFixedDeltaTime));
            break;
        }
        c.physicsAccumulator -= Time::kFixedDeltaTime;
        step();
    }
}

void PhysicsWorld::step() {
    sync();
    // Pairs already made were judged by the old rules, so each fixture has to go through the
    // filter again before the step.
    if (layerRulesSeen_ != layerRules().generation) {
        layerRulesSeen_ = layerRules().generation;
        for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
    for (Rigidbody2D* rb : bodies_) rb->beforeStep();
    world_->Step(Time::kFixedDeltaTime, kVelocityIterations, kPositionIterations);
    ++steps_;
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->afterStep();
    sync();  // bodies and colliders on objects that the write-back carried along
    contacts_->update(*world_, bodies_);
    // Contact handlers see the step's length as their frame time.
    Clock& c = clock();
    float frameTime = c.deltaTime;
    c.deltaTime = Time::kFixedDeltaTime;
    contacts_->dispatch();
    c.deltaTime = frameTime;
}

// --- membership ----------------------------------------------------------------------

template <class T>
void PhysicsWorld::unlist(std::vector<T*>& list, int& slot) {
    if (slot < 0) return;
    // Clears the entry instead of erasing it: the slots of the others stay valid, and sync can be
    // in the middle of the list, where it skips nulls.
    list[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
}

void PhysicsWorld::join(Rigidbody2D* body) {
    body->listSlot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(body);
}

void PhysicsWorld::leave(Rigidbody2D* body) {
    unlist(dirtyBodies_, body->dirtySlot_);
    if (body->listSlot_ < 0) return;
    auto slot = static_cast<size_t>(body->listSlot_);
    // The last body takes the freed place: leaving slot 1 of four moves slot 3 there. When the
    // body is itself the last, it is moved onto itself and then popped, which is why its own slot
    // is reset at the very end.
    bodies_[slot] = bodies_.back();
    bodies_[slot]->listSlot_ = static_cast<int>(slot);
    bodies_.pop_back();
    body->listSlot_ = -1;
}

void PhysicsWorld::leave(Collider2D* collider) {
    unlist(dirtyColliders_, collider->dirtySlot_);
    // The contacts are told first, while the fixtures that detach destroys still exist.
    contacts_->forget(collider);
    collider->detach();
}

void PhysicsWorld::markDirty(Rigidbody2D* body) {
    // A slot of 0 or more means it is already queued, so repeated changes cost one update.
    if (body->dirtySlot_ >= 0) return;
    body->dirtySlot_ = static_cast<int>(dirtyBodies_.size());
    dirtyBodies_.push_back(body);
}

void PhysicsWorld::markDirty(Collider2D* collider) {
    if (collider->dirtySlot_ >= 0) return;
    collider->dirtySlot_ = static_cast<int>(dirtyColliders_.size());
    dirtyColliders_.push_back(collider);
}

void PhysicsWorld::sync() {
    if (dirtyBodies_.empty() && dirtyColliders_.empty()) return;
    // Bodies go before colliders, because a fixture is placed by its body's pose at the moment it
    // is created. The loops use an index and read the size anew, so entries added meanwhile are
    // handled as well.
    for (size_t i = 0; i < dirtyBodies_.size(); ++i) {
        Rigidbody2D* rb = dirtyBodies_[i];
        if (!rb) continue;
        // Reset before the call, so that the body can be queued again while it is being moved.
        rb->dirtySlot_ = -1;
        rb->moveBodyToTransform();
    }
    dirtyBodies_.clear();
    bool reshaped = false;
    for (size_t i = 0; i < dirtyColliders_.size(); ++i) {
        Collider2D* c = dirtyColliders_[i];
        if (!c) continue;
        c->dirtySlot_ = -1;
        c->refresh();
        reshaped = true;
    }
    dirtyColliders_.clear();
    // Mass is worked out once all colliders are rebuilt, so a body that gained five shapes in this
    // pass is not recomputed after each of them.
    if (reshaped)
        for (Rigidbody2D* rb : bodies_)
            if (rb->massDirty_) rb->applyMass();
}

// --- queries -------------------------------------------------------------------------

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    sync();
    Vec2 dir = direction.normalized();
    // A direction of no length finds nothing, even when the origin lies in a shape.
    if (dir == Vec2{}) return {};
    // Box2D's raycast misses a shape that holds the origin.
    ContainingPoint inside(toB2(origin), mask);
    world_->QueryAABB(&inside, b2AABB{toB2(origin), toB2(origin)});
    if (inside.found) return {inside.found, origin, -dir, 0, 0};

    // The default distance is infinite; the cap keeps the ray's end a finite point.
    float length = std::min(distance, kMaxRayLength);
    // Also turns away negative distances and NaN, for which the comparison is false.
    if (!(length >= kShortestRay)) return {};
    // Far from the origin of the world a short ray may not move its end off
    // its start in floats; Box2D asserts on such a ray.
    const b2Vec2 from = toB2(origin), to = toB2(origin + dir * length);
    if (!((to - from).LengthSquared() > 0)) return {};
    NearestOnRay nearest(mask);
    world_->RayCast(&nearest, from, to);
    RaycastHit2D hit = nearest.hit;
    // The fraction is along the capped ray: 0.25 of a length of 8 is a distance of 2.
    if (hit) hit.distance = hit.fraction * length;
    return hit;
}

Collider2D* PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask mask) {
    sync();
    OverlappingCircle query(center, radius, mask, false);
    world_->QueryAABB(&query, query.box());
    // At most one collider is in the list, since the query was told to stop at the first.
    return query.found.empty() ? nullptr : query.found.front();
}

std::vector<Collider2D*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    sync();
    OverlappingCircle query(center, radius, mask, true);
    world_->QueryAABB(&query, query.box());
    // found is a member of the local query, so without the move it would be copied.
    return std::move(query.found);
}

}  // namespace eng

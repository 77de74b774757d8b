/*
 * Registers the physics components by name and offers scene queries as free functions. Each query
 * looks up the physics world of the current engine's scene anew, so no world pointer is kept
 * between calls. Without an engine the queries find nothing and return a default hit, false, null
 * or an empty list.
 */
#include "engine/Physics.h"

#include "engine/Engine.h"
#include "engine/Registry.h"

namespace eng {

void registerPhysicsComponents(Registry& r) {
    r.add<Rigidbody2D>("Rigidbody2D");
    r.add<BoxCollider2D>("BoxCollider2D");
    r.add<CircleCollider2D>("CircleCollider2D");
    r.add<PolygonCollider2D>("PolygonCollider2D");
}

// Both accessors give null for a hit without a collider, so callers can test the result directly.
GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

namespace physics2d {

namespace {
// exists() is asked before current() is touched.
PhysicsWorld* world() { return Engine::exists() ? &Engine::current().scene().physics() : nullptr; }
}  // namespace

RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    PhysicsWorld* w = world();
    return w ? w->raycast(origin, direction, distance, mask) : RaycastHit2D{};
}

bool overlapCircle(Vec2 center, float radius, LayerMask mask) {
    return overlapCircleFirst(center, radius, mask) != nullptr;
}

Collider2D* overlapCircleFirst(Vec2 center, float radius, LayerMask mask) {
    PhysicsWorld* w = world();
    return w ? w->overlapCircle(center, radius, mask) : nullptr;
}

std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    PhysicsWorld* w = world();
    return w ? w->overlapCircleAll(center, radius, mask) : std::vector<Collider2D*>{};
}

}  // namespace physics2d

}  // namespace eng

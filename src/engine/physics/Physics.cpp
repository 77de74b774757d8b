/*
 * Registers the physics components, keeps the table of layers that ignore each other and passes
 * the free query functions on to the active scene's world. The table is shared by all worlds, and
 * a change to it raises its generation, which tells each PhysicsWorld at its next step to filter
 * its fixtures again. Without an active scene the queries find nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/internal/PhysicsBridge.h"
#include "engine/scene/Registry.h"

namespace eng {

void registerPhysicsComponents(Registry& r) {
    r.add<Rigidbody2D>("Rigidbody2D");
    r.add<BoxCollider2D>("BoxCollider2D");
    r.add<CircleCollider2D>("CircleCollider2D");
    r.add<PolygonCollider2D>("PolygonCollider2D");
}

GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

LayerRules& layerRules() {
    static LayerRules rules;
    return rules;
}

bool fixturesIgnoreEachOther(b2Fixture* a, b2Fixture* b) {
    return physics2d::layersIgnoreEachOther(colliderOf(a)->gameObject()->layer(), colliderOf(b)->gameObject()->layer());
}

namespace physics2d {

void ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    LayerRules& r = layerRules();
    // Stops when the pair is already as asked: the lines below flip bits, so going on would
    // reverse the setting, and a new generation would make the worlds refilter for nothing.
    if (((r.ignores[a] >> b) & 1u) == static_cast<uint32_t>(ignore)) return;
    r.ignores[a] ^= 1u << b;
    // Keeps the table symmetric. For a layer paired with itself a second flip would undo the
    // first.
    if (a != b) r.ignores[b] ^= 1u << a;
    ++r.generation;
}

bool layersIgnoreEachOther(int a, int b) {
    // Layers out of range ignore nothing, and the shift below stays under 32 bits.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (layerRules().ignores[a] >> b) & 1u;
}

namespace {
PhysicsWorld* world() {
    Scene* scene = activeScene();
    return scene ? &physicsOf(*scene) : nullptr;
}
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

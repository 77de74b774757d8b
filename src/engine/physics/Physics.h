#pragma once
// 2D physics on Box2D: bodies, colliders, contacts and queries.
//
//   auto hit = eng::physics2d::raycast(origin, {0, -1}, rayLength, collisionMask);
//   if (hit) land(hit.distance, hit.normal, hit.collider->gameObject()->tag());
//   if (eng::physics2d::overlapCircle(feet, 0.2f, groundMask)) ...
//
// The queries act on the current engine's scene and see every transform as
// it is now. Disabled colliders and inactive objects are never found.
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

class Registry;

// Rigidbody2D and the box, circle and polygon colliders with their data fields.
void registerPhysicsComponents(Registry& r);

namespace physics2d {
// Objects on two layers that ignore each other neither collide nor touch
// (queries still find them). Applies to every scene, as project settings do.
void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool layersIgnoreEachOther(int layerA, int layerB);

RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = PhysicsWorld::kInfinity,
                     LayerMask mask = LayerMask::everything());
bool overlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::everything());
Collider2D* overlapCircleFirst(Vec2 center, float radius, LayerMask mask = LayerMask::everything());
std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::everything());
}  // namespace physics2d

}  // namespace eng

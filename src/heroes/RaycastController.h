#pragma once
// Base of the collision controllers: the box collider, how many rays go out
// from its sides and from where.
#include "engine/io/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Behaviour.h"
#include "heroes/RaycastOrigins.h"

class RaycastController : public eng::Behaviour {
public:
    // Rays start this far inside the collider, so a collider resting on a
    // surface still finds it.
    static constexpr float kSkinWidth = 0.015f;

    eng::LayerMask collisionMask;  // solid level geometry
    eng::LayerMask enemyLayer;     // what can be stomped
    int horizontalRayCount = 4;
    int verticalRayCount = 4;

    float horizontalRaySpacing = 0;
    float verticalRaySpacing = 0;
    eng::Ref<eng::BoxCollider2D> collider;
    RaycastOrigins raycastOrigins;

    // Fetches the collider and spaces the rays over it. Derived controllers
    // run this first.
    void Awake() override;

    void UpdateRaycastOrigins();
    void calculateRaySpacing();

    // The collider's world bounds pulled in by the skin on every side.
    eng::Bounds skinnedBounds() const;

    template <class T>
    static void baseFields(eng::FieldList<T>& f) {
        f.template needs<eng::BoxCollider2D>()
            .template field<eng::LayerMask>("collisionMask", &RaycastController::collisionMask)
            .template field<eng::LayerMask>("enemyLayer", &RaycastController::enemyLayer)
            .template field<int>("horizontalRayCount", &RaycastController::horizontalRayCount)
            .template field<int>("verticalRayCount", &RaycastController::verticalRayCount);
    }
};

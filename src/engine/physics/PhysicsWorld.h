#pragma once
// One Box2D world per scene: fixed steps with their contact events, the
// bodies' poses written back to transforms, and the queries.
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/io/Assets.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Scene.h"

class b2ContactFilter;
class b2World;

namespace eng {

class Collider2D;
class ContactTracker;
class Rigidbody2D;

class PhysicsWorld {
public:
    static constexpr float kGravity = -9.81f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    // A frame that falls this far behind drops the steps it cannot catch up.
    static constexpr int kMaxStepsPerFrame = 20;
    // Rays longer than this (an endless ray) are cut here.
    static constexpr float kMaxRayLength = 100000.0f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Shapes whose gap is at most this count as touching.
    static constexpr float kContactOffset = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Runs the fixed steps that fit into the scaled time gathered so far,
    // each followed by its contact events.
    void simulate();
    // One fixed step and its contact events.
    void step();
    long stepCount() const { return steps_; }

    // Nearest collider along the ray, triggers included; one that contains
    // the origin is hit at distance 0 with the normal against the ray.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                         LayerMask mask = LayerMask::everything());
    Collider2D* overlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::everything());
    std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::everything());

    bool touching(const Collider2D* a, const Collider2D* b) const;

    // Engine side: bodies and colliders join while enabled, and ask to be
    // brought up to date after their transform or shape changed.
    b2World& box2d() { return *world_; }
    void join(Rigidbody2D* body);
    void leave(Rigidbody2D* body);
    void leave(Collider2D* collider);
    void markDirty(Rigidbody2D* body);
    void markDirty(Collider2D* collider);
    // Brings Box2D up to date with transforms and colliders.
    void sync();

private:
    template <class T>
    static void unlist(std::vector<T*>& list, int& slot);

    std::unique_ptr<b2ContactFilter> filter_;
    std::unique_ptr<b2World> world_;
    unsigned layerRulesSeen_ = 0;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> dirtyBodies_;
    std::vector<Collider2D*> dirtyColliders_;
    std::unique_ptr<ContactTracker> contacts_;
    long steps_ = 0;
};

// The world of a scene.
inline PhysicsWorld& physicsOf(Scene& scene) { return scene.system<PhysicsWorld>(); }

}  // namespace eng

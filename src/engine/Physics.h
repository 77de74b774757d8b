#pragma once
// 2D physics on Box2D: bodies, colliders, contacts and queries.
// (Filled in by the physics work; the frame only needs simulate().)
namespace eng {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    // Runs the fixed steps that fit into the scaled time gathered so far,
    // each followed by its contact events.
    void simulate();
};

}  // namespace eng

#include "engine/Physics.h"

namespace eng {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::simulate() {}

}  // namespace eng

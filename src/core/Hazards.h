#pragma once
// What the traps share: looking for the hero along a ray, and the object's
// own directions, which turn with it but ignore its scale.
#include "core/Enemies.h"
#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace core {

inline eng::Vec2 ownRight(const eng::Transform& t) { return eng::rotate({1, 0}, t.rotation()); }
inline eng::Vec2 ownDown(const eng::Transform& t) { return -eng::rotate({0, 1}, t.rotation()); }

// Whether a ray from `origin` finds a collider on the hero's layer.
inline bool rayFindsHero(eng::Vec2 origin, eng::Vec2 direction, float length) {
    return static_cast<bool>(eng::physics2d::raycast(origin, direction, length, playerLayer()));
}

}  // namespace core

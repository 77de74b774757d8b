#pragma once
// What a raycast found: the nearest collider, where and how far.
#include "engine/base/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null: nothing was hit
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the ray's length

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace eng

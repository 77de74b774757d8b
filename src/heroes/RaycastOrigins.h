#pragma once
// The four corners, just inside a collider, from which the movement rays start.
#include "engine/base/Math.h"

struct RaycastOrigins {
    eng::Vec2 topLeft, topRight;
    eng::Vec2 bottomLeft, bottomRight;
};

/*
 * Works out where collision rays start and how far apart they are, from the box collider's bounds
 * less the skin. Spacing changes only with calculateRaySpacing(), but the origins are world
 * positions, so UpdateRaycastOrigins() has to run again after the object moves and before rays are
 * cast.
 */
#include "heroes/RaycastController.h"

#include <algorithm>

void RaycastController::Awake() {
    collider = gameObject()->getComponent<eng::BoxCollider2D>();
    calculateRaySpacing();
}

eng::Bounds RaycastController::skinnedBounds() const {
    return collider->bounds().expanded(-kSkinWidth);
}

void RaycastController::UpdateRaycastOrigins() {
    eng::Bounds b = skinnedBounds();
    raycastOrigins.bottomLeft = {b.min.x, b.min.y};
    raycastOrigins.bottomRight = {b.max.x, b.min.y};
    raycastOrigins.topLeft = {b.min.x, b.max.y};
    raycastOrigins.topRight = {b.max.x, b.max.y};
}

void RaycastController::calculateRaySpacing() {
    eng::Vec2 size = skinnedBounds().size();
    // At least two rays, one per corner; a count of 1 would divide by zero below.
    horizontalRayCount = std::max(horizontalRayCount, 2);
    verticalRayCount = std::max(verticalRayCount, 2);
    // Four rays over a height of 0.9 have three gaps of 0.3.
    horizontalRaySpacing = size.y / static_cast<float>(horizontalRayCount - 1);
    verticalRaySpacing = size.x / static_cast<float>(verticalRayCount - 1);
}

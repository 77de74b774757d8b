#pragma once
// What a collision controller's last move touched.

struct CollisionInfo {
    bool above = false;
    bool below = false;  // on the ground: the "grounded" flag
    bool left = false;
    bool right = false;
    int faceDir = 1;     // sign of the last non-zero horizontal move
};

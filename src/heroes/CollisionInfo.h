#pragma once
// What the last move of a collision controller touched. `below` is the
// "grounded" flag that the heroes and the on-screen buttons read.
#include "engine/base/Math.h"

struct CollisionInfo {
    bool above = false, below = false;
    bool left = false, right = false;
    int faceDir = 1;  // sign of the last sideways move; survives Reset
    bool climbingSlope = false;
    bool descendingSlope = false;
    float slopeAngle = 0;     // degrees, under the hero in the last move
    float slopeAngleOld = 0;  // the move before
    eng::Vec3 velocityOld;    // displacement asked for at the start of the last move

    void Reset() {
        above = below = false;
        left = right = false;
        climbingSlope = false;
        descendingSlope = false;
        slopeAngleOld = slopeAngle;
        slopeAngle = 0;
    }
};

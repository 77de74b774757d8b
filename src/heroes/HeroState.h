#pragma once
// The class-wide state each hero class keeps: one copy per class for the
// whole program. Other code reads the copy of a named class (Lopkin::state)
// or, not knowing which hero is in play, all four (core/Heroes.h).
#include "engine/base/Math.h"

struct HeroState {
    float maxJumpVelocity = 0;
    float minJumpVelocity = 0;
    eng::Vec3 velocity;
    bool isDead = false;
    bool inWater = false;
    bool tornadoCreated = false;
};

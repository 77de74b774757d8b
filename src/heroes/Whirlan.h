#pragma once
// The devil companion, who spins and is then immune to enemies.
#include "engine/scene/Behaviour.h"
#include "heroes/HeroState.h"

class Whirlan : public eng::Behaviour {
public:
    static inline HeroState state;
    static inline float spinDuration = 0;  // spin gauge, 0 to 3
};

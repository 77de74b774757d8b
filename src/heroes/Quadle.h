#pragma once
// The duck companion, who flies for a short time.
#include "engine/scene/Behaviour.h"
#include "heroes/HeroState.h"

class Quadle : public eng::Behaviour {
public:
    static inline HeroState state;
    static inline bool canFly = false;
    static inline bool isFlying = false;
    static inline float flyDuration = 0;  // flight gauge, 0 to 3
};

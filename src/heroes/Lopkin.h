#pragma once
// The rabbit hero.
#include "engine/Behaviour.h"
#include "heroes/HeroState.h"

class Lopkin : public eng::Behaviour {
public:
    static inline HeroState state;
};

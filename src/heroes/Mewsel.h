#pragma once
// The cat companion, who slides down walls and jumps off them.
#include "engine/scene/Behaviour.h"
#include "heroes/HeroState.h"

class Mewsel : public eng::Behaviour {
public:
    static inline HeroState state;
};

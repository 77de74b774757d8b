#pragma once
// A monkey of the gorilla fight.
#include "engine/scene/Behaviour.h"

class Monkey : public eng::Behaviour {
public:
    static inline int killCount = 0;  // monkeys killed in the gorilla fight
};

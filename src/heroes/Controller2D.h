#pragma once
// The collision controller of the heroes. (The class-wide counters are here
// first; the raycast movement joins them.)
#include "engine/Behaviour.h"
#include "heroes/CollisionInfo.h"

class Controller2D : public eng::Behaviour {
public:
    CollisionInfo collisions;

    // The game's counters, one copy for the whole program.
    static inline int keyNo = 0;
    static inline int carrotCount = 0;
    static inline int lifeCount = 0;
    static inline int score = 0;
    static inline bool bossDamaged = false;
};

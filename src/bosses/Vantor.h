#pragma once
// The villain, fought at the end of the game.
#include "engine/scene/Behaviour.h"

class Vantor : public eng::Behaviour {
public:
    static inline int life = 0;
    static inline bool canStart = false;
    static inline bool isDead = false;
};

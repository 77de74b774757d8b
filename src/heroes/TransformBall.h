#pragma once
// A hero-switch ball: collecting it swaps the rabbit and the companion.
#include "engine/Behaviour.h"

class TransformBall : public eng::Behaviour {
public:
    static inline bool canTransform = false;  // a switch is due
};

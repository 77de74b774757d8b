#pragma once
// The duck's fly button on the level overlay.
#include "engine/scene/Behaviour.h"

class FlyButton : public eng::Behaviour {
public:
    static inline bool flying = false;  // fly request
};

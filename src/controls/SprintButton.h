#pragma once
// The on-screen sprint toggle.
#include "engine/Behaviour.h"

class SprintButton : public eng::Behaviour {
public:
    static inline bool sprint = false;
};

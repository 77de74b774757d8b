#pragma once
// The hero spawner. (What the heroes read from it is here first; the
// spawning joins it.)
#include "engine/Behaviour.h"
#include "engine/Joystick.h"

class PlayerManager : public eng::Behaviour {
public:
    // The level's on-screen joystick; none until a spawner sets it.
    static inline eng::Ref<eng::Joystick> joystick;
};

#pragma once
// A level exit: ordinary, key, boss key or locked door.
#include "engine/Behaviour.h"

class Exit : public eng::Behaviour {
public:
    static inline bool levelCleared = false;
    static inline bool bossStage = false;
    static inline bool keyStage = false;
};

#pragma once
// The pause button of a level and its panel.
#include "engine/Behaviour.h"

class PausePlay : public eng::Behaviour {
public:
    static inline bool paused = false;  // time scale 0, sound paused
};

#pragma once
// The devil's spin button.
#include "engine/Behaviour.h"

class SpinButton : public eng::Behaviour {
public:
    static inline bool spinning = false;  // spin request
};

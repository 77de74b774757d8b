#pragma once
// The on-screen jump button.
#include "engine/Behaviour.h"

class JumpButton : public eng::Behaviour {
public:
    static inline bool scaleJump = false;  // jump request
    static inline bool canJump = false;    // one request per press
};

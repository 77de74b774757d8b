#pragma once
// The four on-screen arrow keys.
#include "engine/Behaviour.h"

class Direction : public eng::Behaviour {
public:
    static inline bool dirLeft = false;
    static inline bool dirRight = false;
    static inline bool dirDown = false;   // swim down
    static inline bool dirDown2 = false;  // slide on land
    static inline bool dirUp = false;     // swim up
};

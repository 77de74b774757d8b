#pragma once
// The button that sends a water tornado.
#include "engine/Behaviour.h"

class TornadoButton : public eng::Behaviour {
public:
    static inline bool sendTornado = false;
};

#pragma once
// A guard's thrown baton: one push up and to the left, then gravity.
#include "engine/scene/Behaviour.h"

class Baton : public eng::Behaviour {
public:
    static constexpr float kThrowX = -150, kThrowY = 250;

    void Awake() override;
};

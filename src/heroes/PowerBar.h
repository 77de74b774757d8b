#pragma once
// The ability gauge on the level overlay: how much flight or spin is left.
#include "engine/Behaviour.h"
#include "engine/Registry.h"
#include "engine/Slider.h"

class PowerBar : public eng::Behaviour {
public:
    eng::Ref<eng::Slider> slider;

    void Awake() override;
    void Update() override;
};

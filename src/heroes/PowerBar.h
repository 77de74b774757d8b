#pragma once
// The ability gauge on the level overlay: how much flight or spin is left.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Slider.h"

class PowerBar : public eng::Behaviour {
public:
    eng::Ref<eng::Slider> slider;

    void Awake() override;
    void Update() override;
};

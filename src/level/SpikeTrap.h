#pragma once
// Stalactites that shake for a moment when the hero passes below, then
// fall for good.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class SpikeTrap : public eng::Behaviour {
public:
    static constexpr float kRayLength = 10;
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kFallGravity = 2;

    float offSet = 0;  // how far left of its centre the ray starts
    bool playerFound = false;
    bool canShake = true;

    static void Fields(eng::FieldList<SpikeTrap>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Fall();
};

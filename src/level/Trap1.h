#pragma once
// A crusher block that hangs until the hero passes anywhere below it, then
// falls for good.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Trap1 : public eng::Behaviour {
public:
    static constexpr float kRayLength = 20;
    static constexpr float kFallGravity = 2;

    bool playerFound = false;
    float offSet = 0;  // how far left of its centre the ray starts

    static void Fields(eng::FieldList<Trap1>& f);

    void Awake() override;
    void Update() override;
};

#pragma once
// A shell thrown by a crab: flies straight on at a steady speed, harmless
// for its first moments so that it clears the crab.
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class CrabShell : public eng::Behaviour {
public:
    static constexpr float kFlightSpeed = 5;
    static constexpr float kHarmlessTime = 0.4f;

    bool left = false;

    static void Fields(eng::FieldList<CrabShell>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Enable();
    eng::Ref<eng::Rigidbody2D> rb_;
};

#pragma once
// A chandelier that hangs still until the hero passes below it, then drops
// and shatters on the ground.
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Chandelier : public eng::Behaviour {
public:
    static constexpr float kRayOffset = 0.55f;  // left of its centre
    static constexpr float kRayLength = 3;
    static constexpr float kFallGravity = 2;
    static constexpr float kBreakTime = 0.3f;

    bool playerFound = false;
    eng::AudioClip breakClip;

    static void Fields(eng::FieldList<Chandelier>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    eng::Ref<eng::Rigidbody2D> rb_;
};

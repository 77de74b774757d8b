#pragma once
// A heart: one more life. It cannot be taken during its first second, and
// it hops: every cycle it waits, rises, and sinks under a strong kGravity.
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Heart : public eng::Behaviour {
public:
    static constexpr float kGravity = 4;         // kGravity scale of its body
    static constexpr float kUntouchable = 1.0f;  // seconds without a collider
    static constexpr float kRestTime = 0.3f;
    static constexpr float kRiseTime = 0.5f;
    static constexpr float kRiseSpeed = 2;

    eng::Ref<eng::Rigidbody2D> rb;
    bool canFly = true;
    float ySpeed = 0;
    eng::AudioClip lifeUp;

    static void Fields(eng::FieldList<Heart>& f);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider2D& other) override;

private:
    eng::Sequence Enable();
    eng::Sequence CanFly();
};

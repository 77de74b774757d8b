#pragma once
// A hero-switch ball: collecting it swaps the rabbit and the companion.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class TransformBall : public eng::Behaviour {
public:
    static inline bool canTransform = false;  // a switch is due

    eng::AudioClip transformClip;

    static void Fields(eng::FieldList<TransformBall>& f);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider2D& other) override;

private:
    eng::Sequence Delay();
    void setColliderEnabled(bool on);
};

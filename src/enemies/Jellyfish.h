#pragma once
// A jellyfish rising and sinking between two markers; it sinks faster than
// it rises.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Jellyfish : public eng::Behaviour {
public:
    static constexpr float kRiseSpeed = 1.5f;
    static constexpr float kSinkSpeed = 2;

    eng::Ref<eng::GameObject> upPos, downPos;
    bool up = true;
    float speed = kRiseSpeed;

    static void Fields(eng::FieldList<Jellyfish>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::Animator> anim_;
};

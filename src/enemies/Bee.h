#pragma once
// The bee: chases the hero everywhere, slowly, through anything.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Bee : public eng::Behaviour {
public:
    static constexpr float kChaseSpeed = 1;

    float speed = kChaseSpeed;
    eng::Ref<eng::GameObject> target;  // the hero, looked up every frame

    static void Fields(eng::FieldList<Bee>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::Animator> anim_;
};

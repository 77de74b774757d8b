#pragma once
// A pirate walking to and fro between two markers at his own height.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Pirate : public eng::Behaviour {
public:
    static constexpr float kSpeed = 1.5f;

    eng::Ref<eng::GameObject> startPos, endPos;  // only their x counts
    float speed = kSpeed;
    bool left = true;  // heading for endPos; his art faces left at scale +1

    static void Fields(eng::FieldList<Pirate>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::Animator> anim_;
};

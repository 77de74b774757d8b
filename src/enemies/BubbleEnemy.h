#pragma once
// A bubble: thrown up, it drifts down slowly, swaying left and right, and
// pops three seconds after it begins to come down.
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class BubbleEnemy : public eng::Behaviour {
public:
    static constexpr float kDriftSpeed = 0.5f;
    static constexpr float kRiseForce = 300;
    static constexpr float kSinkGravity = 0.02f;
    static constexpr float kSwayTime = 0.3f;
    static constexpr float kLifeWhileSinking = 3;
    static constexpr float kPopTime = 0.5f;

    bool moveLeft = true;
    float speed = kDriftSpeed;
    eng::Ref<eng::Rigidbody2D> rb;
    bool canDestroy = true;
    eng::Sprite pop;  // the popped bubble

    static void Fields(eng::FieldList<BubbleEnemy>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence SetFalse();
    eng::Sequence SetTrue();
    eng::Sequence Destroy();
};

#pragma once
// The little dog with the pink bow: leaps out of her bush, and once on the
// ground runs from point to point along her path; at its twelfth point she
// is gone, bush and all. Her art faces left; she never turns.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class GirlDog : public eng::Behaviour {
public:
    static constexpr int kLastPoint = 11;  // the path needs this many points and one more
    static constexpr float kRunSpeed = 4;
    static constexpr float kLeapForce = 300;
    static constexpr float kGravityDelay = 0.3f;
    static constexpr float kLeapGravity = 2;
    static constexpr float kOrderDelay = 0.4f;
    static constexpr int kBehindOrder = -1;  // behind the scenery while she leaps out
    static constexpr int kFrontOrder = 4;

    eng::Ref<eng::Rigidbody2D> rb;
    bool grounded = false;
    std::vector<eng::Ref<eng::GameObject>> target;  // the path
    eng::Ref<eng::GameObject> parent;                // removed at the end of the path
    float speed = kRunSpeed;
    int current = 0;
    bool canJump = true;
    eng::AudioClip leapClip;

    static void Fields(eng::FieldList<GirlDog>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    eng::Sequence Gravity();
    eng::Sequence Order();
    void setOrder(int order);

    eng::Ref<eng::Animator> anim_;
};

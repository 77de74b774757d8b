#pragma once
// The hound: waits, held in place, until a hero passes below a point ahead
// of it, then drops and charges left at 10 units a second. Its art faces
// left at scale +1.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Hound : public eng::Behaviour {
public:
    static constexpr float kChargeSpeed = 10;
    static constexpr float kSightLength = 10;  // how far below that point it looks
    static constexpr float kDropGravity = 2;

    eng::Ref<eng::Rigidbody2D> rb;
    float offSet = 0;  // how far left of the hound the hero is looked for
    bool grounded = false;
    bool playerFound = false;
    float speed = kChargeSpeed;
    eng::AudioClip dropClip;  // its bark as it drops

    static void Fields(eng::FieldList<Hound>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;

private:
    eng::Ref<eng::Animator> anim_;
    bool barked_ = false;
};

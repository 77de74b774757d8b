#pragma once
// A football that hops on the spot, left then right in turn, 1.5 s after
// each landing. Its art faces left at scale +1.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Football : public eng::Behaviour {
public:
    static constexpr float kHopWait = 1.5f;

    eng::Ref<eng::Rigidbody2D> rb;
    bool jumpLeft = true;  // the next hop goes left
    bool grounded = false;
    eng::Ref<eng::Animator> anim;
    float xJump = 0, yJump = 0;  // the hop's force

    static void Fields(eng::FieldList<Football>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;

private:
    eng::Sequence Left();
    eng::Sequence Right();
};

#pragma once
// The jumping crab: walks between two markers, now and then jumps straight
// up, burrows into "Wall" ground where it lands and climbs out again.
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Crab1 : public eng::Behaviour {
public:
    static constexpr float kWalkSpeed = 1;
    static constexpr float kMinJumpWait = 1, kMaxJumpWait = 3;
    static constexpr float kJumpForce = 400;
    static constexpr float kJumpTime = 1;
    static constexpr float kDrillSpeed = -3.5f;  // falling faster than this drills
    static constexpr float kBurrowGravity = 0.2f;
    static constexpr float kBurrowTime = 1;
    static constexpr float kClimbTime = 0.5f;

    eng::Ref<eng::GameObject> startPos, endPos;
    eng::Ref<eng::GameObject> ground;  // switched off while the crab burrows
    bool moveRight = true;
    float speed = kWalkSpeed;
    bool canMove = true;
    bool canJump = true;
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::Animator> anim;
    bool canCollide = false;

    static void Fields(eng::FieldList<Crab1>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    eng::Sequence Jump();
    eng::Sequence Undrill();
};

#pragma once
// A small enemy with three modes that level data switches on: walking left
// along a stretch from where it starts and back (a rat), bobbing down and
// up below where it starts (a wild duck), and jumping straight up 2 s after
// each landing (a jumping rat). Its art faces left at scale +1.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Stage1Enemies : public eng::Behaviour {
public:
    static constexpr float kStartDelay = 1.7f;  // before the walk begins
    static constexpr float kJumpWait = 2;       // after each landing
    static constexpr float kJumpForce = 250;

    float starPos = 0;    // x where it was made
    float startPosY = 0;  // y where it was made
    float offSet = 0;     // length of the stretch it walks or bobs
    bool movingLeft = false;
    float speed = 0;
    bool movingRat = false;
    bool duck = false;
    bool jumpRat = false;
    bool canStart = false;
    eng::AudioClip jumpClip;  // played as it jumps

    static void Fields(eng::FieldList<Stage1Enemies>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;

private:
    eng::Sequence StartRat();
    eng::Sequence Jump();
    // Moves toward `far` while movingLeft, else toward `near`; reaching
    // `far` clears the flag, reaching `near` sets it.
    void pingPong(eng::Vec3 far, eng::Vec3 near);

    eng::Ref<eng::Animator> anim_;
    eng::Ref<eng::Rigidbody2D> rb_;
};

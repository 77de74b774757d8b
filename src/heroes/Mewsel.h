#pragma once
// The cat companion: the shared motor with the cat's row, a slow slide down
// walls it falls along, and a jump off them, higher or flatter by the
// direction held. Its controller has `mewsel` set, so geometry tagged "Wall"
// is no wall to it.
#include "engine/base/Math.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "heroes/HeroMotor.h"
#include "heroes/HeroState.h"

class Mewsel : public eng::Behaviour {
public:
    static inline HeroState state;

    HeroMotor motor{*this, state, heroProfiles::kMewsel};
    bool wallSliding = false;
    // Level data. The x of each launch is its speed away from the wall.
    float wallSlideSpeed = 0.5f;        // fastest fall along a wall
    eng::Vec2 wallJumpClimb{3, 7};      // holding toward the wall
    eng::Vec2 wallJumpOff{3, 7};        // holding nothing
    eng::Vec2 wallLeap{3, 7};           // holding away from the wall
    eng::AudioClip wallJumpClip;
    eng::AudioClip wallSlideClip;

    static void Fields(eng::FieldList<Mewsel>& f);

    void Awake() override;
    void Start() override { motor.Start(); }
    void Update() override { motor.Update(); }
    void OnCollisionEnter(const eng::Collision& c) override { motor.OnCollisionEnter(c); }
    void OnTriggerEnter(eng::Collider2D& other) override { motor.OnTriggerEnter(other); }
    void OnTriggerStay(eng::Collider2D& other) override { motor.OnTriggerStay(other); }
    void OnTriggerExit(eng::Collider2D& other) override { motor.OnTriggerExit(other); }

private:
    // Tried before the ordinary jump.
    void wallJump();
    // After the slide step: cling to a wall the cat falls along.
    void wallSlide();
    void play(const eng::AudioClip& clip);
};

/*
 * Adds wall clinging and wall jumps to the shared motor through four hooks set in Awake. After
 * each slide step wallSlide() decides from the controller's collisions whether the cat clings, and
 * a later jump request reads that flag in wallJump(). Both write state.velocity, which the motor
 * shares.
 */
#include "heroes/Mewsel.h"

#include "engine/audio/AudioSource.h"

void Mewsel::Fields(eng::FieldList<Mewsel>& f) {
    HeroMotor::Fields(f, &Mewsel::motor);
    f.field("wallSlideSpeed", &Mewsel::wallSlideSpeed)
        .field("wallJumpClimb", &Mewsel::wallJumpClimb)
        .field("wallJumpOff", &Mewsel::wallJumpOff)
        .field("wallLeap", &Mewsel::wallLeap)
        .field("wallJumpClip", &Mewsel::wallJumpClip)
        .field("wallSlideClip", &Mewsel::wallSlideClip);
}

void Mewsel::Awake() {
    motor.Awake();
    // The hooks capture this, so they read the flag as it is when the motor calls them.
    wallSliding = false;
    // A jump request held while clinging is kept for the next press of the wall.
    motor.hooks.keepJumpRequest = [this] { return wallSliding; };
    motor.hooks.jumpRequested = [this] { wallJump(); };
    motor.hooks.afterSlide = [this] { wallSlide(); };
    motor.hooks.animate = [this] {
        if (motor.anim) motor.anim->setBool("wallSliding", wallSliding);
    };
}

void Mewsel::wallJump() {
    if (!wallSliding || !motor.controller) return;
    // The side of the wall as the last move found it.
    const float wallDirX = motor.controller->collisions.left ? -1.0f : 1.0f;
    // With the wall on the left wallDirX is -1. Holding left picks wallJumpClimb, and its x of 3
    // becomes 3 * 1 = 3, a push to the right, away from the wall.
    const eng::Vec2 launch = motor.input.x == wallDirX ? wallJumpClimb : motor.input.x == 0 ? wallJumpOff : wallLeap;
    state.velocity.x = launch.x * -wallDirX;
    state.velocity.y = launch.y;
    play(wallJumpClip);
}

void Mewsel::wallSlide() {
    const CollisionInfo& collisions = motor.controller->collisions;
    const bool was = wallSliding;
    // Rising ends the cling, so a launch with upward speed clears the flag at the next slide step;
    // ground and water end it too.
    wallSliding = (collisions.left || collisions.right) && !collisions.below && state.velocity.y < 0 && !state.inWater;
    if (!wallSliding) return;
    if (state.velocity.y < -wallSlideSpeed) state.velocity.y = -wallSlideSpeed;
    // The clip plays only on the frame the cling begins, not throughout the slide.
    if (!was) play(wallSlideClip);
}

void Mewsel::play(const eng::AudioClip& clip) {
    if (clip.empty()) return;
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(clip);
}

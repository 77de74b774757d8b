/*
 * Sleeps until the hero is within kWakeRange, then moves diagonally left while the Swap sequence
 * flips its vertical direction every kHalfBounce seconds. canSwap links the two: Update clears it
 * on starting a swap, and the sequence sets it when done.
 */
#include "enemies/Pumpkin.h"

#include "core/Enemies.h"
#include "engine/physics/Physics.h"

void Pumpkin::Fields(eng::FieldList<Pumpkin>& f) { f.needs<eng::Animator>(); }

void Pumpkin::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    canStart = false;
    speed = kSlowSpeed;
    up = true;
    canSwap = true;
}

void Pumpkin::Update() {
    const eng::Vec3 at = transform().position();
    // canStart is never cleared after this, so leaving the range does not put it back to sleep.
    if (eng::physics2d::overlapCircle(at.xy(), kWakeRange, core::playerLayer()))
        canStart = true;
    else if (!canStart)
        return;

    playerFound = eng::physics2d::overlapCircle(at.xy(), kNearRange, core::playerLayer());

    core::stepTowards(transform(), at + eng::Vec3(-1, up ? 1.0f : -1.0f, 0), speed * eng::Time::deltaTime());

    if (canSwap) {
        if (up) startSequence("SwapDown", Swap(false));
        else startSequence("SwapUp", Swap(true));
        canSwap = false;
    }

    // Chosen after the step, so it applies from the next frame.
    if (core::inEnemyDeath(anim_.get())) speed = 0;
    else speed = playerFound ? kFastSpeed : kSlowSpeed;
    anim_->setBool("rolling", playerFound);
}

eng::Sequence Pumpkin::Swap(bool goUp) {
    co_await eng::Wait(kHalfBounce);
    up = goUp;
    canSwap = true;
}

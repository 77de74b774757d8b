/*
 * Waits until the hero is within kNoticeRange, then flies a fixed path measured from the position
 * stored in Awake. playerFound is never cleared, so the flight goes on once begun. Reaching
 * kTurnWaypoint turns the owl and reaching kLastWaypoint destroys it.
 */
#include "enemies/Owl.h"

#include "core/Enemies.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"

void Owl::Fields(eng::FieldList<Owl>& f) {
    f.needs<eng::Animator>()
        .needs<eng::AudioSource>()
        .field("target", &Owl::target, core::needsWaypoint(kLastWaypoint, "its flight ends"))
        .field("speed", &Owl::speed)
        .field("owlClip", &Owl::owlClip);
}

void Owl::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    start_ = transform().position();
    canPlay = true;
}

void Owl::Update() {
    if (eng::physics2d::overlapCircle(transform().position().xy(), kNoticeRange, core::playerLayer()))
        playerFound = true;

    if (playerFound) {
        if (canPlay) {
            gameObject()->getComponent<eng::AudioSource>()->playOneShot(owlClip);
            canPlay = false;
        }
        anim_->setTrigger("fly");

        const eng::Vec3 at = transform().position();
        // Works out the new position without moving the owl; the waypoint tests below use this
        // same value.
        const eng::Vec3 next = core::waypointStep(at, target, start_, current, speed);
        if (!next.exactlyEquals(at)) transform().setPosition(next);

        if (core::atWaypoint(next, target, start_, kTurnWaypoint)) core::face(transform(), false);
        if (core::atWaypoint(next, target, start_, kLastWaypoint)) eng::destroy(gameObject());
    }

    // Comes after the step, so a defeat stops the flight from the next frame.
    if (core::inEnemyDeath(anim_.get())) speed = 0;
}

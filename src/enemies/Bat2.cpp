/*
 * Keeps a bat still until the hero comes within range, then flies it along offsets from its
 * starting point. Update moves before it sets the speed, so the flight starts on the frame after
 * the hero is noticed.
 */
#include "enemies/Bat2.h"

#include "core/Enemies.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"

void Bat2::Fields(eng::FieldList<Bat2>& f) {
    f.needs<eng::Animator>()
        .needs<eng::AudioSource>()
        .field("target", &Bat2::target, core::needsWaypoint(kLastWaypoint, "its flight ends"))
        .field("batClip", &Bat2::batClip);
}

void Bat2::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    start_ = transform().position();
    playerFound = false;
    canPlay = true;
    speed = 0;
}

void Bat2::Update() {
    const eng::Vec3 at = transform().position();
    if (eng::physics2d::overlapCircle(at.xy(), kNoticeRange, core::playerLayer())) playerFound = true;

    // Speed 0 holds the bat still, but a first offset of zero counts as reached, so current moves
    // on to 1 while it sleeps.
    const eng::Vec3 next = core::waypointStep(at, target, start_, current, speed);
    if (!next.exactlyEquals(at)) transform().setPosition(next);

    if (playerFound) {
        if (core::inEnemyDeath(anim_.get())) {
            speed = 0;
        } else {
            speed = kFlySpeed;
            // canPlay lets the clip sound once, while the trigger below is set on every frame of
            // flight.
            if (canPlay) {
                gameObject()->getComponent<eng::AudioSource>()->playOneShot(batClip);
                canPlay = false;
            }
            anim_->setTrigger("fly");
        }
    } else {
        speed = 0;
    }

    if (core::atWaypoint(next, target, start_, kLastWaypoint)) eng::destroy(gameObject());
}

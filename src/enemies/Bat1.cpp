/*
 * Flies a bat along waypoints in its parent's space and destroys it at the last one. Awake turns
 * the parent toward the hero and plays the clip; Update then takes one step a frame.
 */
#include "enemies/Bat1.h"

#include "core/Enemies.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"

void Bat1::Fields(eng::FieldList<Bat1>& f) {
    f.needs<eng::Animator>()
        .needs<eng::AudioSource>()
        .field("target", &Bat1::target, core::needsWaypoint(kLastWaypoint, "its flight ends"))
        .field("speed", &Bat1::speed)
        .field("batClip", &Bat1::batClip);
}

void Bat1::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    eng::Transform* parent = transform().parent();
    if (eng::GameObject* hero = eng::findWithTag("Player"); hero && parent)
        core::face(*parent, hero->transform().position().x >= transform().position().x);
    gameObject()->getComponent<eng::AudioSource>()->playOneShot(batClip);
}

void Bat1::Update() {
    const eng::Vec3 at = transform().localPosition();
    const eng::Vec3 next = core::waypointStep(at, target, {}, current, speed);
    if (!next.exactlyEquals(at)) transform().setLocalPosition(next);

    // On the frame of landing next equals the goal, so the bat goes at waypoint 11 before the loop
    // can lead it back to 0.
    if (core::atWaypoint(next, target, {}, kLastWaypoint)) {
        eng::Transform* parent = transform().parent();
        // Destroying only the bat would leave its parent behind, empty of it.
        eng::destroy(parent ? parent->gameObject() : gameObject());
    }

    if (core::inEnemyDeath(anim_.get())) speed = 0;
}

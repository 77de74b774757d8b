/*
 * Moves a spiky enemy round its waypoints and opens one pause per lap. Update steps it, and when
 * atRest holds it zeroes speed and starts RollLeft, which gives the speed back after kRestTime.
 * Speed then decides which collider is on: the box while it stands still, rolCol while it moves.
 */
#include "enemies/Hedgehog.h"

#include "core/Enemies.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"

void Hedgehog::Fields(eng::FieldList<Hedgehog>& f) {
    f.needs<eng::Animator>()
        .needs<eng::BoxCollider2D>()
        .field("target", &Hedgehog::target, core::needsWaypoint(kRestWaypoint, "it rests"))
        .field("rolCol", &Hedgehog::rolCol)
        .field("speed", &Hedgehog::speed);
}

void Hedgehog::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    canRoll = true;
}

bool Hedgehog::atRest() const {
    return target.size() > static_cast<size_t>(kRestWaypoint) &&
           eng::approxEqual(transform().position(), target[kRestWaypoint]);
}

void Hedgehog::Update() {
    // Steps before the rest test: once RollLeft has restored the speed, this call must carry it
    // off the waypoint, or the test below would zero the speed again.
    core::waypointStep(transform(), target, current, speed);

    if (atRest()) {
        anim_->setBool("rolling", false);
        speed = 0;
        // One RollLeft per stop; canRoll is set again only away from the waypoint.
        if (canRoll) {
            startSequence("RollLeft", RollLeft());
            canRoll = false;
        }
    } else {
        canRoll = true;
        anim_->setBool("rolling", true);
    }

    auto* box = gameObject()->getComponent<eng::BoxCollider2D>();
    if (core::inEnemyDeath(anim_.get())) {
        speed = 0;
        if (rolCol) eng::destroy(rolCol.get());
        // Stays off as the defeat left it, even when it fell in a frame at rest.
        box->setEnabled(false);
    } else {
        const bool rolling = speed != 0;
        box->setEnabled(!rolling);
        if (rolCol) rolCol->setActive(rolling);
    }
}

eng::Sequence Hedgehog::RollLeft() {
    co_await eng::Wait(kRestTime);
    speed = kRollSpeed;
}

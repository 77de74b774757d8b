/*
 * Patrols between two markers and throws one baton after noticing the hero. The throw sets the
 * speed to 0, and SpeedUp puts the walk back after a pause. Only Awake clears isCreated, so there
 * is no second throw.
 */
#include "enemies/Guard.h"

#include "core/Enemies.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"

void Guard::Fields(eng::FieldList<Guard>& f) {
    f.needs<eng::Animator>()
        .field("leftPos", &Guard::leftPos)
        .field("rightPos", &Guard::rightPos)
        .field("baton", &Guard::baton);
}

void Guard::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    playerFound = isCreated = false;
    moveLeft = true;
    speed = kWalkSpeed;
}

void Guard::Update() {
    core::face(transform(), moveLeft);
    core::patrolStep(transform(), moveLeft, leftPos, rightPos, speed);

    // playerFound stays set once the hero has been near. A hero noticed while the guard walks
    // right is thus answered when it next faces left, even if he has gone by then.
    if (eng::physics2d::overlapCircle(transform().position().xy(), kNoticeRange, core::playerLayer()))
        playerFound = true;

    // It throws only to the left, where it faces at scale +1.
    if (playerFound && transform().localScale().exactlyEquals({1, 1, 1}) && !isCreated) {
        if (!baton.empty()) eng::instantiate(baton, transform().position(), 0);
        anim_->setTrigger("throw");
        speed = 0;
        startSequence("SpeedUp", SpeedUp());
        isCreated = true;
    }

    // Without the stop, a SpeedUp still waiting would give a dying guard its walking speed back.
    if (core::inEnemyDeath(anim_.get())) {
        speed = 0;
        stopSequence("SpeedUp");
    }
}

eng::Sequence Guard::SpeedUp() {
    co_await eng::Wait(kThrowPause);
    speed = kWalkSpeed;
}

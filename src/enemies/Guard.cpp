#include "enemies/Guard.h"

#include "core/Enemies.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"

void Guard::Fields(eng::FieldList<Guard>& f) {
    f.field("leftPos", &Guard::leftPos).field("rightPos", &Guard::rightPos).field("baton", &Guard::baton);
}

void Guard::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    playerFound = isCreated = false;
    moveLeft = true;
    speed = walkSpeed;
}

void Guard::Update() {
    core::Face(transform(), moveLeft);
    core::PatrolStep(transform(), moveLeft, leftPos, rightPos, speed);

    if (eng::physics2d::overlapCircle(transform().position().xy(), noticeRange, core::PlayerLayer()))
        playerFound = true;

    // It throws only to the left, where it faces at scale +1.
    if (playerFound && transform().localScale().exactlyEquals({1, 1, 1}) && !isCreated) {
        if (!baton.empty()) eng::instantiate(baton, transform().position(), 0);
        if (anim_) anim_->setTrigger("throw");
        speed = 0;
        startSequence("SpeedUp", SpeedUp());
        isCreated = true;
    }

    if (core::InEnemyDeath(anim_.get())) {
        speed = 0;
        stopSequence("SpeedUp");
    }
}

eng::Sequence Guard::SpeedUp() {
    co_await eng::Wait(throwPause);
    speed = walkSpeed;
}

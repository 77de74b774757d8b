/*
 * Patrols between two markers and picks its speed anew each frame from whether the hero is in
 * range, so it slows again when he leaves.
 */
#include "enemies/Piranha.h"

#include "core/Enemies.h"
#include "engine/physics/Physics.h"

void Piranha::Fields(eng::FieldList<Piranha>& f) {
    f.field("startPos", &Piranha::startPos).field("endPos", &Piranha::endPos).field("moveRight", &Piranha::moveRight);
}

void Piranha::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    speed = kSpeed;
}

void Piranha::Update() {
    playerFound = eng::physics2d::overlapCircle(transform().position().xy(), kNoticeRange, core::playerLayer());
    if (anim_) anim_->setBool("fast", playerFound);
    speed = playerFound ? kFastSpeed : kSpeed;
    core::face(transform(), moveRight);
    // endPos comes first, so it is the goal while moveRight is set.
    core::patrolStep(transform(), moveRight, endPos, startPos, speed);
}

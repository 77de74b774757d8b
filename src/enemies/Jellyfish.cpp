#include "enemies/Jellyfish.h"

#include "core/Enemies.h"

void Jellyfish::Fields(eng::FieldList<Jellyfish>& f) {
    f.field("upPos", &Jellyfish::upPos).field("downPos", &Jellyfish::downPos);
}

void Jellyfish::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    up = true;
}

void Jellyfish::Update() {
    if (anim_) anim_->setBool("falling", !up);
    speed = up ? kRiseSpeed : kSinkSpeed;
    // patrolStep heads for its first marker while the flag is set and
    // clears the flag there: rising to upPos, then sinking to downPos.
    core::patrolStep(transform(), up, upPos, downPos, speed);
}

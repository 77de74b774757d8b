#include "enemies/Bucket.h"

#include "core/Enemies.h"
#include "engine/runtime/Engine.h"

void Bucket::Fields(eng::FieldList<Bucket>& f) { f.field("speed", &Bucket::speed); }

void Bucket::Awake() {
    target = core::hero();
    normalizeDir = {};
    if (!target) return;  // no hero: it hangs where it was thrown until it goes
    // A hero exactly on the bucket gives no direction.
    normalizeDir = (target->transform().position() - transform().position()).normalized();
    core::faceHero(transform(), *target);
}

void Bucket::Update() {
    transform().setPosition(transform().position() + normalizeDir * (speed * eng::Time::deltaTime()));
    if (!doomed_) eng::destroy(gameObject(), kLifetime);
    doomed_ = true;
}

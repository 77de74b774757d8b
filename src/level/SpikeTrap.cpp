/*
 * Gravity 0 and a stopped animator hold the trap in place until a downward ray finds the hero.
 * That first sighting clears canShake, which is not set again after Awake, so Fall starts once.
 */
#include "level/SpikeTrap.h"

#include "core/Hazards.h"
#include "core/ObjectSwitches.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
void setGravity(eng::GameObject* g, float scale) {
    if (auto* rb = g->getComponent<eng::Rigidbody2D>()) rb->setGravityScale(scale);
}
}  // namespace

void SpikeTrap::Fields(eng::FieldList<SpikeTrap>& f) { f.field("offSet", &SpikeTrap::offSet); }

void SpikeTrap::Awake() {
    setGravity(gameObject(), 0);
    core::setAnimatorOn(gameObject(), false);
    canShake = true;
}

void SpikeTrap::Update() {
    const eng::Vec3 p = transform().position();
    // The ray follows the object's own down, so a turned trap looks where it points. With x 12 and
    // offSet 0.5 it starts at x 11.5.
    playerFound = core::rayFindsHero({p.x - offSet, p.y}, core::ownDown(transform()), kRayLength);
    if (playerFound && canShake) {
        canShake = false;
        startSequence("Fall", Fall());
    }
}

eng::Sequence SpikeTrap::Fall() {
    core::setAnimatorOn(gameObject(), true);
    co_await eng::Wait(kShakeTime);
    core::setAnimatorOn(gameObject(), false);
    setGravity(gameObject(), kFallGravity);
}

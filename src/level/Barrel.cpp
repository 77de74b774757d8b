/*
 * Counts landings on platforms and pushes the barrel after each one; Update compares the count
 * with kHitsOnFeet and removes the feet object.
 */
#include "level/Barrel.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"

void Barrel::Fields(eng::FieldList<Barrel>& f) {
    f.field("feet", &Barrel::feet).field("right", &Barrel::right).field("hitClip", &Barrel::hitClip);
}

void Barrel::Awake() {
    collisionCount = 0;
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
}

void Barrel::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Platform")) return;
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(hitClip);
    ++collisionCount;
    // With right set the push is (-100, 150), otherwise (100, 150). The third landing still gets
    // its push, as the feet go in Update.
    if (rb) rb->addForce({right ? -kBounce.x : kBounce.x, kBounce.y});
}

void Barrel::Update() {
    if (collisionCount >= kHitsOnFeet && feet) eng::destroy(feet.get());
}

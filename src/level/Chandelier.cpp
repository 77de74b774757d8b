/*
 * The body starts kinematic so that gravity cannot move it, and a downward ray is cast each frame.
 * Once the ray finds the hero the body is released for good, as nothing makes it kinematic again
 * when he walks on. Contact with the ground then starts the break animation and a delayed removal.
 */
#include "level/Chandelier.h"

#include "core/Hazards.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"

void Chandelier::Fields(eng::FieldList<Chandelier>& f) { f.field("breakClip", &Chandelier::breakClip); }

void Chandelier::Awake() {
    rb_ = gameObject()->getComponent<eng::Rigidbody2D>();
    if (rb_) rb_->setKinematic(true);
}

void Chandelier::Update() {
    const eng::Vec3 p = transform().position();
    // The ray starts left of the centre: with the chandelier at x = 10 it begins at x = 9.45.
    playerFound = core::rayFindsHero({p.x - kRayOffset, p.y}, core::ownDown(transform()), kRayLength);
    if (playerFound && rb_) {
        rb_->setKinematic(false);
        rb_->setGravityScale(kFallGravity);
    }
}

void Chandelier::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Ground")) return;
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(breakClip);
    if (auto* anim = gameObject()->getComponent<eng::Animator>()) anim->setTrigger("break");
    if (auto* box = gameObject()->getComponent<eng::BoxCollider2D>()) box->setEnabled(false);
    // With its collider off the body would drop through the ground, so it is frozen while the
    // break animation plays.
    if (rb_) rb_->setConstraints(eng::Constraints::FreezeAll);
    eng::destroy(gameObject(), kBreakTime);
}

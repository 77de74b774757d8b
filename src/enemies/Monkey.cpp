/*
 * Runs one monkey from its drop to its removal and keeps the kill count that all monkeys share.
 * Update caps the run, asks once for the timed removal, and in the death state freezes the body
 * and adds to killCount. Reaching kClearCount makes each living monkey ask for its own removal.
 */
#include "enemies/Monkey.h"

#include "core/Counters.h"
#include "core/Enemies.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"

void Monkey::Fields(eng::FieldList<Monkey>& f) {
    f.needs<eng::Rigidbody2D>()
        .needs<eng::Animator>()
        .field("dropClip", &Monkey::dropClip)
        .field("deathClip", &Monkey::deathClip);
}

void Monkey::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    canCount = true;
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(dropClip);
}

void Monkey::Update() {
    anim_->setBool("grounded", grounded);
    // Only leftward speed is capped: -3 becomes -1, while a push to the right and the vertical
    // speed stay as they are.
    if (rb->velocity().x < -kMaxLeftSpeed) rb->setVelocity({-kMaxLeftSpeed, rb->velocity().y});
    if (!lifetimeSet_) {
        eng::destroy(gameObject(), kLifetime);
        lifetimeSet_ = true;
    }
    if (core::inEnemyDeath(anim_.get())) {
        rb->setConstraints(eng::Constraints::FreezeAll);
        // The death state can last many frames, so canCount limits the count and the squeal to the
        // first.
        if (canCount) {
            core::addClamped(killCount, 1);
            canCount = false;
            if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(deathClip);
        }
    }
    // At or past the eighth: two monkeys killed in one frame can step over it.
    if (killCount >= kClearCount && !clearSet_) {
        eng::destroy(gameObject(), kClearDelay);
        clearSet_ = true;
    }
}

void Monkey::OnCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject->compareTag("Ground")) grounded = true;
}

void Monkey::OnCollisionExit(const eng::Collision& collision) {
    if (collision.gameObject->compareTag("Ground")) grounded = false;
}

/*
 * Drives one enemy through any of three modes set by its fields. Walking and bobbing share
 * pingPong and its movingLeft flag, measured from the position Awake stores. Jumping is driven by
 * collisions instead: landing starts the Jump sequence, which waits and then pushes the body up. A
 * defeat zeroes the speed and, given a rigidbody, freezes it.
 */
#include "enemies/Stage1Enemies.h"

#include "core/Enemies.h"
#include "engine/audio/AudioSource.h"

void Stage1Enemies::Fields(eng::FieldList<Stage1Enemies>& f) {
    f.needs<eng::Animator>()
        .field("offSet", &Stage1Enemies::offSet)
        .field("speed", &Stage1Enemies::speed)
        .field("movingRat", &Stage1Enemies::movingRat)
        .field("duck", &Stage1Enemies::duck)
        .field("jumpRat", &Stage1Enemies::jumpRat)
        .field("jumpClip", &Stage1Enemies::jumpClip);
}

void Stage1Enemies::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    rb_ = gameObject()->getComponent<eng::Rigidbody2D>();
    canStart = false;
    starPos = transform().position().x;
    startPosY = transform().position().y;
    startSequence("StartRat", StartRat());
}

eng::Sequence Stage1Enemies::StartRat() {
    co_await eng::Wait(kStartDelay);
    canStart = true;
}

// movingLeft starts false and the enemy starts at `near`, so the first call only sets the flag and
// the next one heads for `far`.
void Stage1Enemies::pingPong(eng::Vec3 far, eng::Vec3 near) {
    core::stepTowards(transform(), movingLeft ? far : near, speed * eng::Time::deltaTime());
    const eng::Vec3 at = transform().position();
    if (eng::approxEqual(at, far)) movingLeft = false;
    else if (eng::approxEqual(at, near)) movingLeft = true;
}

void Stage1Enemies::Update() {
    if (movingRat && canStart) {
        core::face(transform(), movingLeft);
        const float y = transform().position().y;
        // With starPos 10 and offSet 3 it walks from 10 to 7 and back.
        pingPong({starPos - offSet, y, 0}, {starPos, y, 0});
    }
    if (duck) {
        const float x = transform().position().x;
        pingPong({x, startPosY - offSet, 0}, {x, startPosY, 0});
    }
    if (core::inEnemyDeath(anim_.get())) {
        speed = 0;
        if (rb_) {
            rb_->setConstraints(eng::Constraints::FreezeAll);
            // A jump may still be waiting out kJumpWait; stopping it keeps its push and sound from
            // following the defeat.
            stopSequence("Jump");
        }
    }
}

void Stage1Enemies::OnCollisionEnter(const eng::Collision& collision) {
    if (!jumpRat || !collision.gameObject->compareTag("Ground")) return;
    anim_->setBool("jumping", false);
    // One jump per landing, however the landing was reported.
    stopSequence("Jump");
    startSequence("Jump", Jump());
}

void Stage1Enemies::OnCollisionExit(const eng::Collision& collision) {
    if (!jumpRat || !collision.gameObject->compareTag("Ground")) return;
    anim_->setBool("jumping", true);
}

eng::Sequence Stage1Enemies::Jump() {
    co_await eng::Wait(kJumpWait);
    if (rb_) rb_->addForce({0, kJumpForce});
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(jumpClip);
}

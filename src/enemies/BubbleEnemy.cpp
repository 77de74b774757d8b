/*
 * Sends a bubble up with one push, then lets it sink, swaying from side to side, until it pops.
 * Update waits for the fall and starts the timed sequences: SetFalse and SetTrue flip the drift,
 * and Destroy ends the bubble.
 */
#include "enemies/BubbleEnemy.h"

#include "core/Enemies.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

void BubbleEnemy::Fields(eng::FieldList<BubbleEnemy>& f) { f.field("pop", &BubbleEnemy::pop); }

void BubbleEnemy::Awake() {
    canDestroy = true;
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    speed = kDriftSpeed;
    moveLeft = true;
    if (rb) {
        rb->setGravityScale(1);
        rb->addForce({0, kRiseForce});
    }
}

void BubbleEnemy::Update() {
    if (!rb || rb->velocity().y >= 0) return;
    rb->setGravityScale(kSinkGravity);
    // One turn is asked for every frame; the first to come due turns it, and
    // the rest find it turned already: it sways every kSwayTime.
    if (moveLeft) startSequence("SetFalse", SetFalse());
    else startSequence("SetTrue", SetTrue());
    const eng::Vec3 p = transform().position();
    // The goal lies one unit aside of the present position, so it moves along with the bubble and
    // only gives the drift its direction.
    core::stepTowards(transform(), {p.x + (moveLeft ? -1.0f : 1.0f), p.y, p.z}, speed * eng::Time::deltaTime());
    // Unlike the turns, the countdown is started once, on the first sinking frame.
    if (canDestroy) {
        startSequence("Destroy", Destroy());
        canDestroy = false;
    }
}

eng::Sequence BubbleEnemy::SetFalse() {
    co_await eng::Wait(kSwayTime);
    if (moveLeft) moveLeft = false;
}

eng::Sequence BubbleEnemy::SetTrue() {
    co_await eng::Wait(kSwayTime);
    if (!moveLeft) moveLeft = true;
}

eng::Sequence BubbleEnemy::Destroy() {
    co_await eng::Wait(kLifeWhileSinking);
    // The body is frozen, the drift stopped and the box switched off, so the pop picture stays in
    // place until the object goes.
    if (rb) rb->setConstraints(eng::Constraints::FreezeAll);
    speed = 0;
    if (auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>()) sprite->sprite = pop;
    if (auto* box = gameObject()->getComponent<eng::BoxCollider2D>()) box->setEnabled(false);
    co_await eng::Wait(kPopTime);
    eng::destroy(gameObject());
}

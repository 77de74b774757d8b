#include "level/Heart.h"

#include <algorithm>

#include "core/Counters.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "heroes/Controller2D.h"

void Heart::Fields(eng::FieldList<Heart>& f) {
    f.needs<eng::Rigidbody2D>().needs<eng::BoxCollider2D>().field("lifeUp", &Heart::lifeUp);
}

void Heart::Awake() {
    gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(false);
    canFly = true;
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    rb->setGravityScale(kGravity);
    ySpeed = 0;
    startSequence("Enable", Enable());
}

eng::Sequence Heart::Enable() {
    co_await eng::Wait(kUntouchable);
    gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(true);
}

void Heart::Update() {
    // Only the hop moves it: whatever pushed it sideways is undone. Between
    // hops it falls under its own kGravity back onto its feet; holding it
    // still there instead would let every hop lift it higher, out of reach.
    rb->setVelocity({0, ySpeed != 0 ? ySpeed : std::min(rb->velocity().y, 0.0f)});
    if (canFly) {
        startSequence("CanFly", CanFly());
        canFly = false;
    }
}

eng::Sequence Heart::CanFly() {
    co_await eng::Wait(kRestTime);
    ySpeed = kRiseSpeed;
    co_await eng::Wait(kRiseTime);
    ySpeed = 0;
    canFly = true;
}

void Heart::OnTriggerEnter(eng::Collider2D& other) {
    if (!other.gameObject()->compareTag("Player")) return;
    auto* box = gameObject()->getComponent<eng::BoxCollider2D>();
    if (!box->enabled()) return;

    if (auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
    box->setEnabled(false);
    core::addClamped(Controller2D::lifeCount, 1);
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(lifeUp);
}

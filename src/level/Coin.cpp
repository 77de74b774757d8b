/*
 * The coin throws itself in Awake with its collider off, and Enable turns the collider on after
 * kUntouchable. Update watches the animator for kTakenState; there the coin freezes, plays its
 * sound and clears CoinSpawn::isCrated, the flag that all chests share. A taken coin stays in the
 * scene, without a collider, until Vantor::life is down to 0.
 */
#include "level/Coin.h"

#include "bosses/Vantor.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "level/CoinSpawn.h"

void Coin::Fields(eng::FieldList<Coin>& f) {
    f.needs<eng::BoxCollider2D>()
        .needs<eng::Rigidbody2D>()
        .needs<eng::Animator>()
        .needs<eng::AudioSource>()
        .field("right", &Coin::right)
        .field("coinClip", &Coin::coinClip);
}

void Coin::Awake() {
    restart = false;
    gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(false);
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    // Up and sideways at equal speed: (1.5, 1.5) with right set, (-1.5, 1.5) without.
    rb->setVelocity({right ? kThrowSpeed : -kThrowSpeed, kThrowSpeed});
    startSequence("Enable", Enable());
}

eng::Sequence Coin::Enable() {
    co_await eng::Wait(kUntouchable);
    gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(true);
}

void Coin::Update() {
    if (gameObject()->getComponent<eng::Animator>()->currentStateName() == kTakenState) {
        rb->setConstraints(eng::Constraints::FreezeAll);
        rb->setVelocity({0, 0});
        // Must run once per coin: clearing isCrated on every frame of the taken state would wipe
        // out the mark of the chest's next cycle and let more coins out.
        if (!restart) {
            // Taken, it is gone from sight: nothing may land on it again.
            stopSequence("Enable");
            gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(false);
            gameObject()->getComponent<eng::AudioSource>()->playOneShot(coinClip);
            CoinSpawn::isCrated = false;
            restart = true;
        }
    }
    if (Vantor::life <= 0) eng::destroy(gameObject());
}

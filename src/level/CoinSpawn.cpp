#include "level/CoinSpawn.h"

#include "bosses/Vantor.h"
#include "core/Random.h"
#include "engine/runtime/Engine.h"

void CoinSpawn::Fields(eng::FieldList<CoinSpawn>& f) {
    f.needs<eng::Animator>().field("coin", &CoinSpawn::coin);
}

void CoinSpawn::Awake() {
    anim = gameObject()->getComponent<eng::Animator>();
    isCrated = false;
}

void CoinSpawn::Update() {
    // The chest goes with the punches and the coins once he is beaten.
    if (Vantor::life <= 0 && Vantor::canStart) {
        eng::destroy(gameObject());
        return;
    }
    if (!Vantor::canStart || isCrated) return;
    startSequence("Coin", Coin());
    isCrated = true;
}

// The chest is only released again by its coin, once that has been taken.
eng::Sequence CoinSpawn::Coin() {
    co_await eng::Wait(kShutTime);
    anim->setTrigger("open");
    co_await eng::Wait(kOpenTime);
    const int k = core::randomRange(0, kKinds);
    if (k < static_cast<int>(coin.size())) eng::instantiate(coin[static_cast<size_t>(k)], transform().position());
    co_await eng::Wait(kThrownTime);
    anim->setTrigger("close");
    co_await eng::Wait(kClosingTime);
    anim->setTrigger("start");
}

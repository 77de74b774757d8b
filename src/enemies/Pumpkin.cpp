#include "enemies/Pumpkin.h"

#include "core/Enemies.h"
#include "engine/physics/Physics.h"

void Pumpkin::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    canStart = false;
    speed = slowSpeed;
    up = true;
    canSwap = true;
}

void Pumpkin::Update() {
    const eng::Vec3 at = transform().position();
    if (eng::physics2d::overlapCircle(at.xy(), wakeRange, core::PlayerLayer()))
        canStart = true;
    else if (!canStart)
        return;

    playerFound = eng::physics2d::overlapCircle(at.xy(), nearRange, core::PlayerLayer());

    core::StepTowards(transform(), at + eng::Vec3(-1, up ? 1.0f : -1.0f, 0), speed * eng::Time::deltaTime());

    if (canSwap) {
        if (up) startSequence("SwapDown", Swap(false));
        else startSequence("SwapUp", Swap(true));
        canSwap = false;
    }

    if (core::InEnemyDeath(anim_.get())) speed = 0;
    else speed = playerFound ? fastSpeed : slowSpeed;
    if (anim_) anim_->setBool("rolling", playerFound);
}

eng::Sequence Pumpkin::Swap(bool goUp) {
    co_await eng::Wait(halfBounce);
    up = goUp;
    canSwap = true;
}

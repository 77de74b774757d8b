/*
 * Looks along a ray every frame. The first time it finds the hero, the cannon plays its clip,
 * shows the flash, spawns the bag and sets isCrated, which blocks any further shot. A sequence
 * hides the flash again after kFlashTime.
 */
#include "level/Cannon.h"

#include "core/Hazards.h"
#include "core/ObjectSwitches.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"

void Cannon::Fields(eng::FieldList<Cannon>& f) {
    f.field("cannonEffect", &Cannon::cannonEffect)
        .field("bag", &Cannon::bag)
        .field("offSet", &Cannon::offSet)
        .field("left", &Cannon::left)
        .field("cannonClip", &Cannon::cannonClip);
}

void Cannon::Awake() {
    core::setShown(cannonEffect.get(), false);
    isCrated = false;
}

void Cannon::Update() {
    const eng::Vec3 p = transform().position();
    const eng::Vec2 right = core::ownRight(transform());
    // Cast even after the shot, so playerFound keeps following the hero.
    playerFound = core::rayFindsHero({p.x, p.y - offSet}, left ? -right : right, kRayLength);
    // Nothing ever reloads it: one shot per level.
    if (!playerFound || isCrated) return;
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(cannonClip);
    // SetFalse waits before it hides anything, so starting it ahead of the line that shows the
    // flash does no harm.
    startSequence("SetFalse", SetFalse());
    core::setShown(cannonEffect.get(), true);
    if (!bag.empty()) eng::instantiate(bag, p, 0);
    isCrated = true;
}

eng::Sequence Cannon::SetFalse() {
    co_await eng::Wait(kFlashTime);
    core::setShown(cannonEffect.get(), false);
}

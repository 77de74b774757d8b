/*
 * Patrols between two markers while watching for the hero, and throws a single anvil. Update turns
 * and moves the rat, then tests nearness and facing. Once both hold it starts Throw, which halts
 * the walk through the shared speed field and sets it going again after a pause.
 */
#include "enemies/AnvilRat.h"

#include "core/Enemies.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"

void AnvilRat::Fields(eng::FieldList<AnvilRat>& f) {
    f.needs<eng::Animator>()
        .field("startPos", &AnvilRat::startPos)
        .field("endPos", &AnvilRat::endPos)
        .field("anvilL", &AnvilRat::anvilL)
        .field("anvilR", &AnvilRat::anvilR)
        .field("radius", &AnvilRat::radius)
        .field("throwClip", &AnvilRat::throwClip);
}

void AnvilRat::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    isCrated = false;
    left = true;
    playerFound = false;
}

void AnvilRat::Update() {
    // Walking towards startPos he has scale -1: he faces the way he walks
    // when startPos lies to the right of endPos.
    core::face(transform(), !left);
    core::patrolStep(transform(), left, startPos, endPos, speed);

    // Nearness is remembered, so a hero first noticed behind the rat can be thrown at later, once
    // in front, even from beyond the radius.
    if (core::heroWithin(transform().position(), radius)) playerFound = true;

    if (eng::GameObject* hero = core::hero()) {
        const float heroX = hero->transform().position().x, x = transform().position().x;
        const eng::Vec3 scale = transform().localScale();
        // The exact comparison works because face writes exactly 1 or -1. With the hero at x 3 and
        // the rat at 5, scale 1 counts as facing; equal x does not.
        facingPlayer = (heroX < x && scale.exactlyEquals({1, 1, 1})) || (heroX > x && scale.exactlyEquals({-1, 1, 1}));
    }

    if (playerFound && facingPlayer && !isCrated) {
        startSequence("Throw", Throw());
        isCrated = true;  // never cleared: one anvil in his life
    }

    if (core::inEnemyDeath(anim_.get())) speed = 0;
}

eng::Sequence AnvilRat::Throw() {
    anim_->setTrigger("throw");
    speed = 0;
    const eng::Vec3 scale = transform().localScale();
    const eng::Prefab* anvil = scale.exactlyEquals({1, 1, 1}) ? &anvilL : scale.exactlyEquals({-1, 1, 1}) ? &anvilR : nullptr;
    // The anvil leaves from over his head, his first child.
    if (anvil && !anvil->empty()) {
        const eng::Vec3 from = transform().childCount() > 0 ? transform().child(0)->position() : transform().position();
        eng::instantiate(*anvil, from, 0);
        // The clip goes with the anvil: an empty prefab gives neither, yet the pause still runs.
        if (auto* audio = gameObject()->getComponent<eng::AudioSource>(); audio && !throwClip.empty())
            audio->playOneShot(throwClip);
    }
    co_await eng::Wait(kThrowPause);
    speed = kWalkSpeed;
}

/*
 * Patrols while casting a ray ahead each frame; the first hit on the player layer starts Throw.
 * Update clears canThrow at that point and only Awake sets it, so there is one throw for each
 * creation. Throw stops the walk, waits 0.1 s and then sets the faster speed for good, unless
 * death sets it to 0.
 */
#include "enemies/Crab2.h"

#include "core/Enemies.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"

void Crab2::Fields(eng::FieldList<Crab2>& f) {
    f.needs<eng::Animator>()
        .needs<eng::BoxCollider2D>()
        .field("startPos", &Crab2::startPos)
        .field("endPos", &Crab2::endPos)
        .field("shell", &Crab2::shell)
        .field("shellLeft", &Crab2::shellLeft);
}

void Crab2::Awake() {
    isCreated = false;
    canThrow = true;
    anim = gameObject()->getComponent<eng::Animator>();
    speed = kWalkSpeed;
    moveRight = true;
}

void Crab2::Update() {
    // This comes before the patrol step on every frame, so the speed that Throw sets at its end
    // cannot move a dying crab.
    if (core::inEnemyDeath(anim.get())) {
        speed = 0;
        gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(false);
    }

    // The ray turns with the object's rotation, while moveRight picks its side.
    const eng::Vec2 right = eng::rotate({1, 0}, transform().rotation());
    playerFound = static_cast<bool>(eng::physics2d::raycast(transform().position().xy(), moveRight ? right : -right,
                                                            kSightRange, core::playerLayer()));

    core::face(transform(), moveRight);
    core::patrolStep(transform(), moveRight, endPos, startPos, speed);

    if (playerFound && canThrow) {
        startSequence("Throw", Throw());
        canThrow = false;
    }
}

eng::Sequence Crab2::Throw() {
    if (!isCreated) {
        // The match must be exact: any scale other than (1, 1, 1), such as (-1, 1, 1), picks
        // shellLeft.
        const eng::Prefab& thrown = transform().localScale().exactlyEquals({1, 1, 1}) ? shell : shellLeft;
        // The shell leaves from the claw, the crab's first child.
        if (!thrown.empty() && transform().childCount() > 0)
            eng::instantiate(thrown, transform().child(0)->position(), 0);
        isCreated = true;
    }
    speed = 0;
    anim->setTrigger("throw");
    co_await eng::Wait(kThrowTime);
    anim->setTrigger("unthrow");
    speed = kAngrySpeed;
}

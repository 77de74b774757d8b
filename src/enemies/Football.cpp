/*
 * Hops are driven by contact with "Ground": a landing starts Left or Right, which waits and then
 * pushes the body off, and leaving the ground flips jumpLeft for the next landing. Update only
 * passes grounded to the animator and handles death.
 */
#include "enemies/Football.h"

#include "core/Enemies.h"

void Football::Fields(eng::FieldList<Football>& f) {
    f.needs<eng::Rigidbody2D>().needs<eng::Animator>().field("xJump", &Football::xJump).field("yJump", &Football::yJump);
}

void Football::Awake() {
    anim = gameObject()->getComponent<eng::Animator>();
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    jumpLeft = true;
}

void Football::Update() {
    anim->setBool("grounded", grounded);
    if (core::inEnemyDeath(anim.get())) {
        // The freeze holds the body in place, and stopping both sequences drops a hop that is
        // still waiting.
        rb->setConstraints(eng::Constraints::FreezeAll);
        stopSequence("Left");
        stopSequence("Right");
    }
}

void Football::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Ground")) return;
    if (jumpLeft) startSequence("Left", Left());
    else startSequence("Right", Right());
    grounded = true;
}

void Football::OnCollisionExit(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Ground")) return;
    grounded = false;
    jumpLeft = !jumpLeft;
}

eng::Sequence Football::Left() {
    co_await eng::Wait(kHopWait);
    // The turn comes after the wait, so the ball faces its old way until the moment it hops.
    transform().setLocalScale({1, 1, 1});
    rb->addForce({-xJump, yJump});
}

eng::Sequence Football::Right() {
    co_await eng::Wait(kHopWait);
    transform().setLocalScale({-1, 1, 1});
    rb->addForce({xJump, yJump});
}

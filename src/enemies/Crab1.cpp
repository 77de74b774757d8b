/*
 * Drives a cycle of walking, jumping, burrowing and climbing out through three flags. Jump clears
 * canMove after a random wait; Update then halts the walk and sets canCollide, which lets
 * OnCollisionEnter start the burrowing. Undrill ends the cycle by putting all three flags back,
 * and the next Update starts a new Jump.
 */
#include "enemies/Crab1.h"

#include "core/Enemies.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"

void Crab1::Fields(eng::FieldList<Crab1>& f) {
    f.needs<eng::Rigidbody2D>()
        .needs<eng::Animator>()
        .needs<eng::BoxCollider2D>()
        .field("startPos", &Crab1::startPos)
        .field("endPos", &Crab1::endPos)
        .field("ground", &Crab1::ground)
        .targetNeeds<eng::Collider2D>("a collider");
}

void Crab1::Awake() {
    anim = gameObject()->getComponent<eng::Animator>();
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    speed = kWalkSpeed;
    moveRight = canMove = canJump = true;
    canCollide = false;
}

void Crab1::Update() {
    if (core::inEnemyDeath(anim.get())) {
        rb->setKinematic(true);
        gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(false);
        canMove = false;
    }

    // Between the two limits no trigger is set: at -2 the crab is falling but not yet drilling, so
    // the animator is left as it is. Standing still counts as idle only while the crab may walk.
    const float vy = rb->velocity().y;
    if (vy > 0) anim->setTrigger("jump");
    else if (vy < kDrillSpeed) anim->setTrigger("drill");
    else if (vy == 0 && canMove) anim->setTrigger("idle");

    core::face(transform(), moveRight);
    core::patrolStep(transform(), moveRight, endPos, startPos, speed);

    if (canMove) {
        speed = kWalkSpeed;
        // Cleared as soon as Jump starts and set again by Undrill, so the wait is not started anew
        // on every frame.
        if (canJump) {
            startSequence("Jump", Jump());
            canJump = false;
        }
    } else {
        speed = 0;
        canCollide = true;
    }
}

eng::Sequence Crab1::Jump() {
    co_await eng::Wait(eng::Random::range(kMinJumpWait, kMaxJumpWait));
    // Clearing canMove makes the next Update set the speed to 0, which is why the jump goes
    // straight up.
    canMove = false;
    rb->setGravityScale(1);
    rb->addForce({0, kJumpForce});
    co_await eng::Wait(kJumpTime);
}

void Crab1::OnCollisionEnter(const eng::Collision& collision) {
    // Until a jump has set canCollide, touching "Wall" ground while walking does nothing.
    if (!canCollide || !collision.gameObject->compareTag("Wall")) return;
    if (ground) ground->setActive(false);
    // The contact comes as the crab meets the ground, before anything has
    // stopped its fall: it lands here, then sinks slowly.
    rb->setVelocity({rb->velocity().x, 0});
    rb->setGravityScale(kBurrowGravity);
    startSequence("Undrill", Undrill());
}

eng::Sequence Crab1::Undrill() {
    co_await eng::Wait(kBurrowTime);
    rb->setGravityScale(1);
    rb->addForce({0, kJumpForce});
    co_await eng::Wait(kClimbTime);
    if (ground) ground->setActive(true);
    // With this off, coming down after the climb does not start another burrowing.
    canCollide = false;
    canMove = true;
    canJump = true;
}

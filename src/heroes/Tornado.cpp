/*
 * Starts moving on creation at the speed held in the static tornadoSpeed, which therefore has to
 * be set beforehand. The first "WaterEnemy" it collides with scores, loses its box collider and is
 * thrown, and the tornado goes with that hit; otherwise it is removed when its lifetime ends.
 */
#include "heroes/Tornado.h"

#include "core/Counters.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "heroes/Controller2D.h"

void Tornado::Awake() {
    // It starts inside the hero who sends it; the hero must not knock it off course.
    int own = gameObject()->layer(), player = eng::layers::fromName("Player");
    // The pair is ignored by layer, so it holds for every object on the two layers, not just this
    // tornado.
    if (own == eng::layers::fromName("Tornado") && player >= 0) eng::physics2d::ignoreLayerCollision(own, player);

    if (auto* body = gameObject()->getComponent<eng::Rigidbody2D>()) body->setVelocity({tornadoSpeed, 0});
    eng::destroy(gameObject(), kLifetime);
}

void Tornado::OnCollisionEnter(const eng::Collision& collision) {
    eng::GameObject& enemy = *collision.gameObject;
    // Other collisions neither score nor use up the tornado.
    if (!enemy.compareTag("WaterEnemy")) return;
    core::addClamped(Controller2D::score, Controller2D::kKillScore);
    // With its box off, the enemy cannot be hit through it and scored a second time.
    if (auto* box = enemy.getComponent<eng::BoxCollider2D>()) box->setEnabled(false);
    if (auto* body = enemy.getComponent<eng::Rigidbody2D>()) {
        // Position locks have to go before the force can move the enemy; rotation alone stays
        // frozen.
        body->setConstraints(eng::Constraints::None);
        body->setConstraints(eng::Constraints::FreezeRotation);
        // A tornado at x 2 hitting an enemy at x 3 is on its left, so the force is +100, away from
        // it.
        const bool leftOfIt = transform().position().x < enemy.transform().position().x;
        body->addForce({leftOfIt ? throwForce.x : -throwForce.x, throwForce.y});
    }
    eng::destroy(gameObject());
}

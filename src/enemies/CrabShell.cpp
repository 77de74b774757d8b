/*
 * Flies the shell level to the side given by left, with its collider off for the first 0.4 s, in
 * which it covers 5 * 0.4 = 2 units.
 */
#include "enemies/CrabShell.h"

#include "core/Enemies.h"
#include "engine/physics/BoxCollider2D.h"

void CrabShell::Fields(eng::FieldList<CrabShell>& f) {
    f.needs<eng::Rigidbody2D>().needs<eng::BoxCollider2D>().field("left", &CrabShell::left);
}

void CrabShell::Awake() {
    rb_ = gameObject()->getComponent<eng::Rigidbody2D>();
    gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(false);
    startSequence("Enable", Enable());
}

eng::Sequence CrabShell::Enable() {
    co_await eng::Wait(kHarmlessTime);
    gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(true);
}

void CrabShell::Update() {
    core::face(transform(), !left);
    // Written anew each frame, so gravity cannot build up a fall.
    rb_->setVelocity({left ? -kFlightSpeed : kFlightSpeed, 0});
}

#include "enemies/CrabShell.h"

#include "core/Enemies.h"
#include "engine/physics/BoxCollider2D.h"

void CrabShell::Fields(eng::FieldList<CrabShell>& f) { f.field("left", &CrabShell::left); }

void CrabShell::Awake() {
    rb_ = gameObject()->getComponent<eng::Rigidbody2D>();
    if (auto* box = gameObject()->getComponent<eng::BoxCollider2D>()) box->setEnabled(false);
    startSequence("Enable", Enable());
}

eng::Sequence CrabShell::Enable() {
    co_await eng::Wait(kHarmlessTime);
    if (auto* box = gameObject()->getComponent<eng::BoxCollider2D>()) box->setEnabled(true);
}

void CrabShell::Update() {
    core::face(transform(), !left);
    if (rb_) rb_->setVelocity({left ? -kFlightSpeed : kFlightSpeed, 0});
}

#include "level/MoneyBag.h"

#include "engine/runtime/Engine.h"

void MoneyBag::Fields(eng::FieldList<MoneyBag>& f) { f.field("left", &MoneyBag::left); }

void MoneyBag::Awake() { rb_ = gameObject()->getComponent<eng::Rigidbody2D>(); }

void MoneyBag::Update() {
    if (rb_) rb_->setVelocity({left ? -kSpeed : kSpeed, 0});
    // Only the first request counts: it goes three seconds after its first frame.
    if (!doomed_) eng::destroy(gameObject(), kLifetime);
    doomed_ = true;
}

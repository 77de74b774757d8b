#include "level/Anvil.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"

void Anvil::Fields(eng::FieldList<Anvil>& f) { f.field("left", &Anvil::left).field("anvil2", &Anvil::anvil2); }

eng::Vec2 Anvil::ThrowFor(bool left, bool anvil2) {
    const eng::Vec2 push = anvil2 ? kStrongThrow : kThrow;
    // The throwers' art faces the other way: `left` sends it to the right.
    return {left ? push.x : -push.x, push.y};
}

void Anvil::Awake() {
    if (auto* rb = gameObject()->getComponent<eng::Rigidbody2D>()) rb->addForce(ThrowFor(left, anvil2));
}

void Anvil::Update() {
    if (!doomed_) eng::destroy(gameObject(), kLifetime);
    doomed_ = true;
}

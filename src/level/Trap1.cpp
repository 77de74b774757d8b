/*
 * Holds the block with gravity 0 and casts a ray below it on each frame. A sighting sets the fall
 * gravity; nothing sets it back, so the hero may leave the ray and the block still falls.
 */
#include "level/Trap1.h"

#include "core/Hazards.h"
#include "engine/physics/Rigidbody2D.h"

void Trap1::Fields(eng::FieldList<Trap1>& f) { f.field("offSet", &Trap1::offSet); }

void Trap1::Awake() {
    if (auto* rb = gameObject()->getComponent<eng::Rigidbody2D>()) rb->setGravityScale(0);
}

void Trap1::Update() {
    const eng::Vec3 p = transform().position();
    // Straight down in the world, however the block is turned.
    playerFound = core::rayFindsHero({p.x - offSet, p.y}, {0, -1}, kRayLength);
    if (!playerFound) return;
    if (auto* rb = gameObject()->getComponent<eng::Rigidbody2D>()) rb->setGravityScale(kFallGravity);
}

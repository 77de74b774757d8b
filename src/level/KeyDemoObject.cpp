/*
 * A small key shows airSprite in flight; on the ground it changes to groundSprite, freezes where
 * it landed and is removed after kLieTime. KeyDemo waits for that removal before it brings on the
 * big key.
 */
#include "level/KeyDemoObject.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

void KeyDemoObject::Fields(eng::FieldList<KeyDemoObject>& f) {
    f.field("airSprite", &KeyDemoObject::airSprite).field("groundSprite", &KeyDemoObject::groundSprite);
}

void KeyDemoObject::Awake() {
    if (auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>()) sprite->sprite = airSprite;
}

void KeyDemoObject::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Ground")) return;
    if (auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>()) sprite->sprite = groundSprite;
    // Stops what is left of the throw from carrying the key on.
    if (auto* rb = gameObject()->getComponent<eng::Rigidbody2D>()) rb->setConstraints(eng::Constraints::FreezeAll);
    eng::destroy(gameObject(), kLieTime);
}

/*
 * The player's touch switches off collider and sprite and plays the clip. The object itself is not
 * destroyed, so its audio source is still there to play the sound.
 */
#include "level/Key.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

void Key::Fields(eng::FieldList<Key>& f) { f.field("keyClip", &Key::keyClip); }

void Key::Awake() {
    // OnTriggerEnter takes a disabled collider to mean that the key is already taken, so it has to
    // be on from the start.
    if (auto* box = gameObject()->getComponent<eng::BoxCollider2D>()) box->setEnabled(true);
    if (auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>()) sprite->setEnabled(true);
}

void Key::OnTriggerEnter(eng::Collider2D& other) {
    if (!other.gameObject()->compareTag("Player")) return;
    auto* box = gameObject()->getComponent<eng::BoxCollider2D>();
    if (box && !box->enabled()) return;  // a second touch in the same step
    if (box) box->setEnabled(false);
    if (auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(keyClip);
}

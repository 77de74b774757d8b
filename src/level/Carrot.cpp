/*
 * The hero's touch raises the shared counters on Controller2D, plays the clip and switches off
 * sprite and collider. The disabled collider doubles as the record that the carrot has been taken.
 */
#include "level/Carrot.h"

#include "core/Counters.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "heroes/Controller2D.h"

void Carrot::Fields(eng::FieldList<Carrot>& f) {
    // The box collider is declared as needed, and OnTriggerEnter relies on that: it uses the
    // collider without a null check.
    f.needs<eng::BoxCollider2D>().field("carrotClip", &Carrot::carrotClip);
}

void Carrot::OnTriggerEnter(eng::Collider2D& other) {
    if (!other.gameObject()->compareTag("Player")) return;
    auto* box = gameObject()->getComponent<eng::BoxCollider2D>();
    // Two contacts reported in the same step must not count the carrot twice.
    if (!box->enabled()) return;

    core::addClamped(Controller2D::carrotCount, 1);
    core::addClamped(Controller2D::score, kCarrotScore);
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(carrotClip);
    if (auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
    box->setEnabled(false);
}

/*
 * Polls the animator each frame. On the first frame that its state reads kPopState, the carried
 * prefab is spawned, the clip plays and the collider goes off, so nothing can land on the balloon
 * any more. The sprite is hidden by a separate test, since its empty frame comes later than the
 * start of the pop.
 */
#include "level/Baloon.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace {
constexpr const char* kPopState = "BaloonPop";
constexpr const char* kEmptySprite = "Transparent";
}  // namespace

void Baloon::Fields(eng::FieldList<Baloon>& f) { f.field("ball", &Baloon::ball).field("popClip", &Baloon::popClip); }

void Baloon::Awake() { isCreated = false; }

void Baloon::Update() {
    auto* anim = gameObject()->getComponent<eng::Animator>();
    if (anim && anim->currentStateName() == kPopState && !isCreated) {
        if (!ball.empty()) eng::instantiate(ball, transform().position(), 0);
        if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(popClip);
        if (auto* box = gameObject()->getComponent<eng::BoxCollider2D>()) box->setEnabled(false);
        // The pop state can last many frames; without this flag each of them would spawn another
        // ball.
        isCreated = true;
    }
    // The pop ends on an empty frame.
    auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>();
    if (sprite && sprite->sprite.name == kEmptySprite) sprite->setEnabled(false);
}

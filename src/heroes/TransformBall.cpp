/*
 * Lets a hero collect the ball once and asks for a hero switch. The collider is off until Delay()
 * has run; a touch by the player then calls the spawner's SaveManager, raises the static
 * canTransform and starts the pop. PlayerManager::Update() sees that flag, swaps the hero and
 * lowers it again.
 */
#include "heroes/TransformBall.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "flow/SaveManager.h"

namespace {
// A fresh ball cannot be collected at once.
constexpr float kCollectDelay = 0.5f;
}  // namespace

void TransformBall::Fields(eng::FieldList<TransformBall>& f) {
    f.field("transformClip", &TransformBall::transformClip);
}

void TransformBall::Awake() {
    setColliderEnabled(false);
    startSequence("Delay", Delay());
}

eng::Sequence TransformBall::Delay() {
    // The wait suspends only this sequence; Update() goes on running meanwhile.
    co_await eng::Wait(kCollectDelay);
    setColliderEnabled(true);
}

void TransformBall::Update() {
    // The pop ends on an empty frame.
    auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>();
    // Tested by sprite name each frame, so the renderer goes off once the animation reaches that
    // frame.
    if (sprite && sprite->sprite.name == "Transparent") sprite->setEnabled(false);
}

void TransformBall::OnTriggerEnter(eng::Collider2D& other) {
    eng::GameObject* hero = other.gameObject();
    if (!hero->compareTag("Player")) return;

    // Frozen so that the pop plays on the spot where the hero touched the ball, set just below.
    if (auto* body = gameObject()->getComponent<eng::Rigidbody2D>())
        body->setConstraints(eng::Constraints::FreezeAll);
    transform().setPosition(hero->transform().position());

    // Done before canTransform is raised, because PlayerManager::switchHero() picks the new hero
    // from the save record.
    if (eng::GameObject* spawner = eng::find("PlayerManager"))
        if (auto* save = spawner->getComponent<SaveManager>()) save->TransformPlayer();

    canTransform = true;
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(transformClip);
    // Keeps the ball from being collected again while it pops.
    setColliderEnabled(false);
    if (auto* animator = gameObject()->getComponent<eng::Animator>()) animator->setTrigger("pop");
}

void TransformBall::setColliderEnabled(bool on) {
    // Does nothing on an object without a box collider.
    if (auto* box = gameObject()->getComponent<eng::BoxCollider2D>()) box->setEnabled(on);
}

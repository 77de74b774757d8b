/*
 * Ends the level when the player touches the trigger, and records the kind of exit in static flags
 * that DeathManager reads to move the save record on and pick the next scene. The counters are
 * saved at the touch, before the screen starts closing. A boss key also has a flight: it is pushed
 * up on waking and can land only after it starts to fall.
 */
#include "flow/Exit.h"

#include "core/ObjectSwitches.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "flow/SaveManager.h"

namespace {
// Upward push that pops a boss key out of the beaten boss.
constexpr float kPopForce = 400;
constexpr const char* kHolderObject = "PlayerManager";
}  // namespace

void Exit::Fields(eng::FieldList<Exit>& f) {
    f.field("bossKey", &Exit::bossKey)
        .field("key", &Exit::key)
        .field("keyDoor", &Exit::keyDoor)
        .field("levelClearedClip", &Exit::levelClearedClip);
}

eng::BoxCollider2D* Exit::landingCollider() const {
    eng::GameObject* child = core::childOf(gameObject(), 0);
    return child ? child->getComponent<eng::BoxCollider2D>() : nullptr;
}

void Exit::Awake() {
    // Statics outlive the scene, so each exit clears them on waking. This includes a boss key that
    // appears in the middle of a level.
    keyStage = false;
    bossStage = false;
    levelCleared = false;
    if (!bossKey) return;
    // The key flies up through whatever it comes out of, and lands once it falls.
    if (auto* c = landingCollider()) c->setEnabled(false);
    if (auto* body = gameObject()->getComponent<eng::Rigidbody2D>()) body->addForce({0, kPopForce});
}

void Exit::Update() {
    if (!bossKey) return;
    auto* body = gameObject()->getComponent<eng::Rigidbody2D>();
    // A negative vertical speed means the key is past the top of its flight. The collider is not
    // switched off again, so it stays solid once the key rests.
    if (body && body->velocity().y < 0)
        if (auto* c = landingCollider()) c->setEnabled(true);
}

void Exit::OnTriggerEnter(eng::Collider2D& other) {
    if (!other.gameObject()->compareTag("Player")) return;
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(levelClearedClip);
    levelCleared = true;

    eng::GameObject* pm = eng::find(kHolderObject);
    SaveManager* holder = pm ? pm->getComponent<SaveManager>() : nullptr;
    if (holder) {
        holder->SaveCarrot();
        holder->SaveLife();
        holder->SaveScore();
    }

    // The kinds are tested in order: with several flags set, bossKey wins over key, and key over
    // keyDoor. An ordinary exit has none of them and leaves both stage flags false.
    if (bossKey) {
        if (auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
        if (auto* box = gameObject()->getComponent<eng::BoxCollider2D>()) box->setEnabled(false);
        bossStage = true;
    } else if (key) {
        if (holder) holder->SaveKey();
    } else if (keyDoor) {
        // Tells DeathManager to leave the stage and level numbers alone, since KeyDoor deals with
        // the record here.
        keyStage = true;
        if (holder) holder->KeyDoor();
    }
}

#include "bosses/Vantor.h"

#include "core/Enemies.h"
#include "core/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "heroes/Controller2D.h"

void Vantor::Fields(eng::FieldList<Vantor>& f) {
    f.needs<eng::SpriteRenderer>()
        .needs<eng::BoxCollider2D>()
        .needs<eng::Animator>()
        .needs<eng::AudioSource>()
        .field("soundManager", &Vantor::soundManager)
        .field("damaged", &Vantor::damaged)
        .field("death", &Vantor::death)
        .field("pos", &Vantor::pos);
}

void Vantor::Awake() {
    canPlay = true;
    isDead = false;
    canBeDamaged = true;
    canStart = false;
    life = kLives;
    // The music lives inside the level kit, where a level's own references
    // cannot reach: found by its name when not given.
    if (!soundManager) soundManager = eng::find(kMusicName);
    // A landing on an earlier boss is no hit on him.
    Controller2D::bossDamaged = false;

    anim = gameObject()->getComponent<eng::Animator>();
    gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(false);
    shuffle = true;
    startSequence("StartGame", StartGame());
}

eng::Sequence Vantor::StartGame() {
    co_await eng::Wait(kStartDelay);
    canStart = true;
}

const std::string& Vantor::spriteShown() const {
    return gameObject()->getComponent<eng::SpriteRenderer>()->sprite.name;
}

void Vantor::Update() {
    if (canStart) {
        // Only a hidden Vantor comes out again open to a hit.
        if (spriteShown() == kHiddenSprite) canBeDamaged = true;
        if (shuffle) {
            relocate();
            startSequence("Cycle", Cycle());
            shuffle = false;
        }
        gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(spriteShown() == kShownSprite && canBeDamaged);
        if (Controller2D::bossDamaged) takeHit();
    }
    if (isDead && canPlay) {
        play(death);
        canPlay = false;
    }
}

void Vantor::relocate() {
    // Drawn even when a spot is missing, so the same seed gives the same fight.
    const int r = core::randomRange(0, kSpots);
    if (r < static_cast<int>(pos.size()) && pos[static_cast<size_t>(r)])
        transform().setPosition(pos[static_cast<size_t>(r)]->transform().position());
    // He comes out pointing at the hero (his pictures face right).
    if (eng::GameObject* hero = eng::findWithTag("Player"))
        core::face(transform(), hero->transform().position().x >= transform().position().x);
}

void Vantor::takeHit() {
    play(damaged);
    if (canBeDamaged) {
        life -= 1;
        canBeDamaged = false;
    }
    if (life <= 0) {
        if (soundManager) eng::destroy(soundManager.get());
        isDead = true;
        stopSequence("Cycle");
        anim->setTrigger("death");
    } else {
        anim->setTrigger("damaged");
    }
    Controller2D::bossDamaged = false;
}

eng::Sequence Vantor::Cycle() {
    co_await eng::Wait(kHiddenTime);
    anim->setBool("showing", true);
    co_await eng::Wait(kShowTime);
    if (anim->currentStateName() == kHurtState) co_await eng::Wait(kHurtTime);
    anim->setBool("showing", false);
    co_await eng::Wait(kSinkTime);
    shuffle = true;
}

void Vantor::play(const eng::AudioClip& clip) {
    gameObject()->getComponent<eng::AudioSource>()->playOneShot(clip);
}

/*
 * Runs hide-and-throw rounds: Update starts Hide when the hero is within radius and no round is
 * running, and isCreated stays set until the last step of Hide, so rounds never overlap. Nothing
 * here cuts a round short when the hero walks away. One round takes 1.5 + 0.75 + 1.5 + 1 = 4.75 s.
 */
#include "enemies/BucketDog.h"

#include "core/Enemies.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"

void BucketDog::Fields(eng::FieldList<BucketDog>& f) {
    f.needs<eng::Animator>()
        .needs<eng::SpriteRenderer>()
        .needs<eng::BoxCollider2D>()
        .field("bucket", &BucketDog::bucket)
        .field("radius", &BucketDog::radius);
}

void BucketDog::Awake() {
    anim = gameObject()->getComponent<eng::Animator>();
    sRenderer = gameObject()->getComponent<eng::SpriteRenderer>();
    // Hidden: unseen, still, and nothing to touch.
    setTouchable(false);
    sRenderer->setEnabled(false);
    anim->setEnabled(false);
    isCreated = false;
}

void BucketDog::Update() {
    playerFound = core::heroWithin(transform().position(), radius);
    if (playerFound && !isCreated) {
        startSequence("Hide", Hide());
        isCreated = true;
    }
    // He turns only while the throw state plays; in the other states he keeps the side he last
    // faced.
    if (anim->currentStateName() == "DogThrow")
        if (eng::GameObject* hero = core::hero()) core::faceHero(transform(), *hero);
}

eng::Sequence BucketDog::Hide() {
    anim->setEnabled(true);
    sRenderer->setEnabled(true);
    setTouchable(true);
    anim->play("DogIdle", 0);  // every round starts with a full bucket
    co_await eng::Wait(kShownBeforeThrow);

    if (!bucket.empty()) eng::instantiate(bucket, transform().position(), 0);
    anim->setBool("throwing", true);
    co_await eng::Wait(kThrowing);

    anim->setBool("throwing", false);
    co_await eng::Wait(kShownAfterThrow);

    sRenderer->setEnabled(false);
    setTouchable(false);
    // The hidden second still belongs to the round: isCreated is set, so Update cannot bring him
    // out again before it is over.
    co_await eng::Wait(kHiddenBeforeNext);
    isCreated = false;
}

void BucketDog::setTouchable(bool on) { gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(on); }

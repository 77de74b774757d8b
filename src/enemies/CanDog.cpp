/*
 * Runs pop-up, throw and hide rounds for a dog with one collider per pose. Update starts Hide when
 * the hero is near, the dog is not dying and isCreated is clear; Hide clears it at its end. Hide
 * asks PoseFor for an index into col and has enableOnly switch on that box alone.
 */
#include "enemies/CanDog.h"

#include <algorithm>

#include "core/Enemies.h"
#include "engine/runtime/Engine.h"

void CanDog::Fields(eng::FieldList<CanDog>& f) {
    f.needs<eng::Animator>()
        .needs<eng::SpriteRenderer>()
        .needs<eng::BoxCollider2D>()
        .field("bucket", &CanDog::bucket)
        .field("radius", &CanDog::radius);
}

int CanDog::PoseFor(const std::string& sprite) {
    // Only the first kPoses - 1 poses have a name to match: "CanDog_1" gives 1, and any unknown
    // sprite gives 2.
    for (int i = 0; i < kPoses - 1; ++i)
        if (sprite == kPoseSprites[i]) return i;
    return kPoses - 1;
}

void CanDog::Awake() {
    anim = gameObject()->getComponent<eng::Animator>();
    sRenderer = gameObject()->getComponent<eng::SpriteRenderer>();
    col.clear();
    for (eng::BoxCollider2D* box : gameObject()->getComponents<eng::BoxCollider2D>())
        if (col.size() < static_cast<size_t>(kPoses)) col.emplace_back(box);
    isCreated = false;
    sRenderer->setEnabled(false);
    anim->setEnabled(false);
    enableOnly(-1);
}

void CanDog::Update() {
    const bool dying = core::inEnemyDeath(anim.get());
    playerFound = core::heroWithin(transform().position(), radius);
    if (playerFound && !dying && !isCreated) {
        startSequence("Hide", Hide());
        isCreated = true;
    }
    if (eng::GameObject* hero = core::hero()) core::faceHero(transform(), *hero);
    if (dying) {
        // Stopping the round here keeps a dying dog from throwing a bucket he was still waiting to
        // throw. The loop then goes over the object's own boxes rather than col, which holds three
        // at most.
        stopSequence("Hide");
        for (eng::BoxCollider2D* box : gameObject()->getComponents<eng::BoxCollider2D>()) box->setEnabled(false);
    }
}

eng::Sequence CanDog::Hide() {
    anim->setEnabled(true);
    sRenderer->setEnabled(true);
    // The pose he comes up in picks his collider.
    enableOnly(std::min(PoseFor(sRenderer->sprite.name), static_cast<int>(col.size()) - 1));
    // The collider was picked above from the sprite shown before this call, and the round does not
    // pick again when the animation changes it.
    anim->play("CandogIdle", 0);
    co_await eng::Wait(kShownBeforeThrow);

    // The bucket leaves from his paw, his first child.
    const eng::Vec3 from = transform().childCount() > 0 ? transform().child(0)->position() : transform().position();
    if (!bucket.empty()) eng::instantiate(bucket, from, 0);
    anim->setBool("throwing", true);
    co_await eng::Wait(kThrowing);

    anim->setBool("throwing", false);
    co_await eng::Wait(kShownAfterThrow);

    sRenderer->setEnabled(false);
    enableOnly(-1);
    co_await eng::Wait(kHiddenBeforeNext);
    isCreated = false;
}

// An entry that matches no index, such as -1, switches all of them off. Hide cuts the pose to the
// last box there is: with two boxes, pose 2 becomes 1.
void CanDog::enableOnly(int entry) {
    for (size_t i = 0; i < col.size(); ++i)
        if (col[i]) col[i]->setEnabled(static_cast<int>(i) == entry);
}

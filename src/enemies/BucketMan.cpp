/*
 * Patrols each frame and keeps one Create sequence going beside the walk. isCreated links the two:
 * Update sets it on starting Create, and Create clears it after its second wait, so a following
 * Update begins the next round.
 */
#include "enemies/BucketMan.h"

#include "core/Enemies.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"

void BucketMan::Fields(eng::FieldList<BucketMan>& f) {
    f.needs<eng::Animator>()
        .field("bubble", &BucketMan::bubble)
        .field("leftPos", &BucketMan::leftPos)
        .field("rightPos", &BucketMan::rightPos)
        .field("bubbleClip", &BucketMan::bubbleClip);
}

void BucketMan::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    isCreated = false;
    moveLeft = true;
    speed = kWalkSpeed;
}

void BucketMan::Update() {
    core::face(transform(), moveLeft);
    core::patrolStep(transform(), moveLeft, leftPos, rightPos, speed);
    if (!isCreated) {
        startSequence("Create", Create());
        isCreated = true;
    }
    // Dying stops his walk, not his bubbles.
    if (core::inEnemyDeath(anim_.get())) speed = 0;
}

eng::Sequence BucketMan::Create() {
    co_await eng::Wait(kFirstWait);
    if (!bubble.empty()) eng::instantiate(bubble, transform().position(), 0);
    // The audio source is optional, as Fields does not ask for one; without it, or without a clip,
    // the bubble goes in silence.
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>(); audio && !bubbleClip.empty())
        audio->playOneShot(bubbleClip);
    co_await eng::Wait(kAfterBubble);
    isCreated = false;
}

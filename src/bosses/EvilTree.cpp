/*
 * Releases bats in rounds while the hero is within 2.5 units. Update() looks for him every frame
 * and, with isCreated off, starts Bats(). That sequence clears the flag after 1 + 0.5 + 4 = 5.5 s,
 * and the next Update() begins another round.
 */
#include "bosses/EvilTree.h"

#include "core/Enemies.h"
#include "core/ObjectSwitches.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"

void EvilTree::Fields(eng::FieldList<EvilTree>& f) {
    f.needs<eng::Animator>()
        .field("bats", &EvilTree::bats)
        .field("wakeClip", &EvilTree::wakeClip);
}

void EvilTree::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    isCreated = false;
}

void EvilTree::Update() {
    playerFound = eng::physics2d::overlapCircle(transform().position().xy(), kWakeRange, core::playerLayer());
    if (!playerFound) {
        anim_->setBool("blinking", false);
        // A stopped round cannot clear isCreated itself, so it is cleared here and the hero's next
        // visit begins a full round.
        isCreated = false;
        stopSequence("Bats");
    } else if (!isCreated) {
        anim_->setBool("blinking", true);
        if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(wakeClip);
        startSequence("Bats", Bats());
        isCreated = true;
    }
}

eng::Sequence EvilTree::Bats() {
    co_await eng::Wait(kWakeTime);
    // A missing child or an empty prefab skips only its own bat.
    for (int i = 0; i < kBats && i < static_cast<int>(bats.size()); ++i)
        if (eng::GameObject* hole = core::childOf(gameObject(), i); hole && !bats[static_cast<size_t>(i)].empty())
            eng::instantiate(bats[static_cast<size_t>(i)], hole->transform().position(), 0);
    co_await eng::Wait(kReleaseTime);
    anim_->setBool("blinking", false);
    co_await eng::Wait(kRestTime);
    isCreated = false;
}

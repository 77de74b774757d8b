#pragma once
// The bat tree: wakes when the hero comes close, blinks, and a second later
// lets three bats out of the knot holes of its crown (its children 0, 1 and
// 2); it does so again every 5.5 s while the hero stays near, and calms
// down as soon as he leaves. It cannot be hurt.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class EvilTree : public eng::Behaviour {
public:
    static constexpr int kBats = 3;
    static constexpr float kWakeRange = 2.5f;
    static constexpr float kWakeTime = 1;    // blinking before the bats come
    static constexpr float kReleaseTime = 0.5f;
    static constexpr float kRestTime = 4;

    bool playerFound = false;  // this frame's look for the hero
    bool isCreated = false;    // a round of bats is under way
    std::vector<eng::Prefab> bats;  // entries 0, 1 and 2 come out of children 0, 1 and 2
    eng::AudioClip wakeClip;        // its groan as it wakes

    static void Fields(eng::FieldList<EvilTree>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Bats();
    eng::Ref<eng::Animator> anim_;
};

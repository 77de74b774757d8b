#pragma once
// The bucket man walks to and fro between two markers and lets a bubble go
// from his bucket every three seconds, whether the hero is near or not. His
// art faces left at scale +1.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class BucketMan : public eng::Behaviour {
public:
    static constexpr float kWalkSpeed = 2;
    static constexpr float kFirstWait = 1;   // before each bubble
    static constexpr float kAfterBubble = 2;  // after it: one every 3 s

    eng::Prefab bubble;
    bool isCreated = false;  // a release round is running
    eng::Ref<eng::GameObject> leftPos, rightPos;
    float speed = kWalkSpeed;
    bool moveLeft = true;
    eng::AudioClip bubbleClip;  // played with each bubble

    static void Fields(eng::FieldList<BucketMan>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Create();
    eng::Ref<eng::Animator> anim_;
};

#pragma once
// The bucket dog: unseen and untouchable until the hero comes near, then he
// shows himself, throws a bucket at the hero and hides again, round after
// round while the hero stays near. His art faces left at scale +1.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class BucketDog : public eng::Behaviour {
public:
    static constexpr float kShownBeforeThrow = 1.5f;
    static constexpr float kThrowing = 0.75f;
    static constexpr float kShownAfterThrow = 1.5f;
    static constexpr float kHiddenBeforeNext = 1;

    eng::Ref<eng::SpriteRenderer> sRenderer;  // its own, fetched on creation
    eng::Ref<eng::Animator> anim;             // its own, fetched on creation
    eng::Prefab bucket;                       // what it throws
    float radius = 0;                         // how near the hero must come
    bool playerFound = false;
    bool isCreated = false;                   // a round is running

    static void Fields(eng::FieldList<BucketDog>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Hide();
    void setTouchable(bool on);
};

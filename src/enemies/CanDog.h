#pragma once
// The can dog lives in a dustbin: when the hero comes near he pops up,
// throws a bucket and ducks back in, turned towards the hero all the while.
// Each pose has its own collider, chosen by the sprite he shows as he pops
// up. His art faces left at scale +1.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class CanDog : public eng::Behaviour {
public:
    static constexpr float kShownBeforeThrow = 0.75f;
    static constexpr float kThrowing = 0.75f;
    static constexpr float kShownAfterThrow = 0.3f;
    static constexpr float kHiddenBeforeNext = 1;
    // The poses' sprites; any other picks the last collider.
    static constexpr const char* kPoseSprites[] = {"CanDog_0", "CanDog_1"};
    static constexpr int kPoses = 3;

    eng::Ref<eng::SpriteRenderer> sRenderer;  // its own, fetched on creation
    eng::Ref<eng::Animator> anim;             // its own, fetched on creation
    // The pose colliders: the object's box colliders in their order on it
    // (a level reference names an object's first one only).
    std::vector<eng::Ref<eng::BoxCollider2D>> col;
    eng::Prefab bucket;
    float radius = 0;
    bool playerFound = false;
    bool isCreated = false;    // a round is running

    static void Fields(eng::FieldList<CanDog>& f);

    // The entry of `col` that fits a sprite.
    static int PoseFor(const std::string& sprite);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Hide();
    void enableOnly(int entry);  // -1: none
};

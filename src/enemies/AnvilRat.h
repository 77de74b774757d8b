#pragma once
// The anvil rat walks to and fro between two markers with an anvil on his
// back and, the first time the hero is near and in front of him, throws it
// and walks on empty-handed. His art faces left at scale +1.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class AnvilRat : public eng::Behaviour {
public:
    static constexpr float kWalkSpeed = 1.5f;
    static constexpr float kThrowPause = 0.2f;

    eng::Ref<eng::GameObject> startPos, endPos;
    bool left = true;              // walking towards startPos
    float speed = kWalkSpeed;
    bool playerFound = false;      // once set it stays set
    bool facingPlayer = false;
    bool isCrated = false;         // the anvil has been thrown
    eng::Prefab anvilL, anvilR;    // thrown facing left, facing right
    float radius = 0;              // how near the hero must come
    eng::AudioClip throwClip;      // played as he throws

    static void Fields(eng::FieldList<AnvilRat>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Throw();
    eng::Ref<eng::Animator> anim_;
};

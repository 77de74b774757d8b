#pragma once
// The shell-throwing crab: patrols between two markers and, the first time
// the hero stands in its sight line, throws a shell and patrols faster.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Crab2 : public eng::Behaviour {
public:
    static constexpr float kWalkSpeed = 1;
    static constexpr float kSightRange = 3;
    static constexpr float kThrowTime = 0.1f;
    static constexpr float kAngrySpeed = 3;  // after its throw

    eng::Ref<eng::GameObject> startPos, endPos;
    bool moveRight = true;
    float speed = kWalkSpeed;
    eng::Ref<eng::Animator> anim;
    bool isCreated = false;
    eng::Prefab shell;      // thrown while facing right
    eng::Prefab shellLeft;  // thrown while facing left
    bool playerFound = false;
    bool canThrow = true;

    static void Fields(eng::FieldList<Crab2>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Throw();
};

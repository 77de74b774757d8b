#pragma once
// The harbour guard: patrols between two markers and, once the hero has
// come close, throws its baton the next time it walks left. Its art faces
// left at scale +1.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Guard : public eng::Behaviour {
public:
    static constexpr float kWalkSpeed = 1.5f;
    static constexpr float kNoticeRange = 2;
    static constexpr float kThrowPause = 0.3f;

    eng::Ref<eng::GameObject> leftPos, rightPos;
    bool moveLeft = true;
    float speed = kWalkSpeed;
    bool playerFound = false;
    bool isCreated = false;
    eng::Prefab baton;

    static void Fields(eng::FieldList<Guard>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence SpeedUp();
    eng::Ref<eng::Animator> anim_;
};

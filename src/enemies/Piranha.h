#pragma once
// A piranha patrolling between two markers, twice as fast with the hero
// close by.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Piranha : public eng::Behaviour {
public:
    static constexpr float kSpeed = 1;
    static constexpr float kFastSpeed = 2;
    static constexpr float kNoticeRange = 3;

    eng::Ref<eng::GameObject> startPos, endPos;
    bool moveRight = false;
    float speed = kSpeed;
    bool playerFound = false;

    static void Fields(eng::FieldList<Piranha>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::Animator> anim_;
};

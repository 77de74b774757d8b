#pragma once
// The path bat: flies its path once, turned toward the hero's side, and is
// gone at its last waypoint. The path lies in the space of the bat's parent
// (its template's root), so turning the parent round turns the path too,
// wherever the bat is made.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Bat1 : public eng::Behaviour {
public:
    static constexpr int kLastWaypoint = 11;
    static constexpr float kFlySpeed = 3;

    std::vector<eng::Vec3> target;  // offsets in the parent's space; at least twelve
    float speed = kFlySpeed;
    int current = 0;
    eng::AudioClip batClip;

    static void Fields(eng::FieldList<Bat1>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::Animator> anim_;
};

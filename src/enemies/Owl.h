#pragma once
// The owl: perches until the hero comes near, then swoops along its path,
// turns about half way and is gone at its last waypoint. Waypoints are
// offsets from its perch; lead the path right first (its art faces right).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Owl : public eng::Behaviour {
public:
    static constexpr int kTurnWaypoint = 6;
    static constexpr int kLastWaypoint = 12;
    static constexpr float kFlySpeed = 6;
    static constexpr float kNoticeRange = 3.5f;

    std::vector<eng::Vec3> target;  // offsets from its perch; at least thirteen
    bool playerFound = false;
    float speed = kFlySpeed;
    int current = 0;
    eng::AudioClip owlClip;
    bool canPlay = true;

    static void Fields(eng::FieldList<Owl>& f);

    void Awake() override;
    void Update() override;

    eng::Vec3 startPos() const { return start_; }

private:
    eng::Ref<eng::Animator> anim_;
    eng::Vec3 start_;
};

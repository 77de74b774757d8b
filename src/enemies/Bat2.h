#pragma once
// The waiting bat: hangs asleep until the hero comes close, then flies its
// path once and is gone at its last waypoint. Waypoints are offsets from
// where it hangs.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Bat2 : public eng::Behaviour {
public:
    static constexpr int kLastWaypoint = 8;
    static constexpr float kFlySpeed = 3;
    static constexpr float kNoticeRange = 2.5f;

    std::vector<eng::Vec3> target;  // offsets from its start; at least nine
    float speed = 0;
    int current = 0;
    bool playerFound = false;
    eng::AudioClip batClip;
    bool canPlay = true;

    static void Fields(eng::FieldList<Bat2>& f);

    void Awake() override;
    void Update() override;

    eng::Vec3 startPos() const { return start_; }

private:
    eng::Ref<eng::Animator> anim_;
    eng::Vec3 start_;
};

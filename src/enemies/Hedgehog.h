#pragma once
// The rolling hedgehog: rolls round its waypoints as a spiky ball and rests
// for a while at waypoint 5, the only time it can be stomped.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Hedgehog : public eng::Behaviour {
public:
    static constexpr int kRestWaypoint = 5;
    static constexpr float kRollSpeed = 2;
    static constexpr float kRestTime = 2;

    std::vector<eng::Vec3> target;    // waypoints; at least six
    eng::Ref<eng::GameObject> rolCol;  // the collider while rolling
    float speed = kRollSpeed;
    int current = 0;
    bool canRoll = true;

    static void Fields(eng::FieldList<Hedgehog>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence RollLeft();
    bool atRest() const;
    eng::Ref<eng::Animator> anim_;
};

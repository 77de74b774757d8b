#pragma once
// The climbing squirrel: runs round a closed loop of waypoints, turned so
// that its feet keep to the surface of each leg. Its art runs left at
// rotation 0.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Squirrel : public eng::Behaviour {
public:
    static constexpr float kRunSpeed = 2;

    std::vector<eng::Vec3> target;
    float speed = kRunSpeed;
    int current = 0;

    static void Fields(eng::FieldList<Squirrel>& f);

    void Awake() override;
    void Update() override;

    // Rotation for the leg from `from` to `to`; `unchanged` for two equal points.
    static float legRotation(eng::Vec3 from, eng::Vec3 to, float unchanged);

private:
    eng::Ref<eng::Animator> anim_;
};

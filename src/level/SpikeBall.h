#pragma once
// A spiked ball that goes up and down between two markers, without rest or,
// with spike2, resting at each end.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class SpikeBall : public eng::Behaviour {
public:
    static constexpr float kSpeed = 2;
    static constexpr float kRestTime = 2;  // at each end, with spike2

    eng::Ref<eng::GameObject> upPos, downPos;
    float speed = kSpeed;
    bool down = true;
    bool spike2 = false;
    bool canMove = true;

    static void Fields(eng::FieldList<SpikeBall>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence SpeedUp();
    void restAt(bool reachedBottom);
};

#pragma once
// One punch of the final fight, on the moving fist: it slides in from its
// side of the screen, shoots across, holds, pulls back and is removed with
// its root object. Every punch goes at once when the villain is beaten.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Punch : public eng::Behaviour {
public:
    static constexpr float kSlideSpeed = 2;
    static constexpr float kSlideTime = 1;
    static constexpr float kLaunchSpeed = 15;
    static constexpr float kLaunchShortest = 0.1f;
    static constexpr float kLaunchLongest = 0.26f;
    static constexpr float kHoldTime = 2;
    static constexpr float kPullSpeed = 5;
    static constexpr float kPullTime = 1;
    static constexpr const char* kLeftSide = "posLeft";
    static constexpr const char* kRightSide = "posRight";

    eng::Ref<eng::GameObject> startPos;  // where the fist rests and returns to
    eng::Ref<eng::GameObject> midPos;    // where it slides in to before it shoots
    float speed = 0;
    bool cycleStarted = false;
    bool moveMid = false;
    bool launch = false;
    bool reset = false;
    bool right = false;  // punches towards larger x, from the left side
    eng::Ref<eng::GameObject> parent;  // the punch's root, placed on its side and removed at the end
    eng::AudioClip punchClip;

    static void Fields(eng::FieldList<Punch>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Cycle();
    void removePunch();
};

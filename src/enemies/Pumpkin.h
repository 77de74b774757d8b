#pragma once
// The bouncing pumpkin: sleeps until the hero comes near, then zigzags to
// the left for good, faster while the hero is close.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Pumpkin : public eng::Behaviour {
public:
    static constexpr float kWakeRange = 7;
    static constexpr float kNearRange = 5;
    static constexpr float kSlowSpeed = 0.5f;
    static constexpr float kFastSpeed = 1.5f;
    static constexpr float kHalfBounce = 0.5f;  // seconds up, then as long down

    bool playerFound = false;
    bool up = true;
    float speed = kSlowSpeed;
    bool canSwap = true;
    bool canStart = false;

    static void Fields(eng::FieldList<Pumpkin>& f);

    void Awake() override;
    void Update() override;

private:
    // "SwapDown" turns it downward after a half-bounce, "SwapUp" upward.
    eng::Sequence Swap(bool goUp);
    eng::Ref<eng::Animator> anim_;
};

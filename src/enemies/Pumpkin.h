#pragma once
// The bouncing pumpkin: sleeps until the hero comes near, then zigzags to
// the left for good, faster while the hero is close.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"

class Pumpkin : public eng::Behaviour {
public:
    static constexpr float wakeRange = 7;
    static constexpr float nearRange = 5;
    static constexpr float slowSpeed = 0.5f;
    static constexpr float fastSpeed = 1.5f;
    static constexpr float halfBounce = 0.5f;  // seconds up, then as long down

    bool playerFound = false;
    bool up = true;
    float speed = slowSpeed;
    bool canSwap = true;
    bool canStart = false;

    void Awake() override;
    void Update() override;

private:
    // "SwapDown" turns it downward after a half-bounce, "SwapUp" upward.
    eng::Sequence Swap(bool goUp);
    eng::Ref<eng::Animator> anim_;
};

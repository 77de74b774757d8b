#pragma once
// The two motion helpers every mover shares.
#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"

namespace core {

// Critically damped step of current toward target; velocity is the caller's
// state between frames. The speed is not limited.
inline float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    float result = target + (change + temp) * e;
    if ((target - current > 0.0f) == (result > target)) {
        // Overshot: land on the target and stop.
        result = target;
        velocity = 0.0f;
    } else {
        velocity = (velocity - omega * temp) * e;
    }
    return result;
}

// Moves by at most maxDelta and lands exactly on target, so arrival tests
// (approxEqual) succeed.
inline eng::Vec3 moveTowards(eng::Vec3 current, eng::Vec3 target, float maxDelta) {
    eng::Vec3 d = target - current;
    float dist = d.length();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace core

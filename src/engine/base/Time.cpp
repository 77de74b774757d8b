/*
 * Keeps one clock for the whole program, which advance() moves a frame at a time and the other
 * functions read, so readings agree within a frame.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace eng {

Clock& clock() {
    static Clock c;
    return c;
}

void Clock::advance(float realDt) {
    unscaledDeltaTime = std::max(0.0f, realDt);
    // The cap comes before the scale: a 1 s hitch at scale 2 gives 1/3 * 2 = 0.67 s, while
    // unscaledTime gains the full second.
    deltaTime = std::min(unscaledDeltaTime, Time::kMaximumDeltaTime) * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    physicsAccumulator += deltaTime;
    ++frame;
}

namespace Time {
float deltaTime() { return clock().deltaTime; }
float unscaledDeltaTime() { return clock().unscaledDeltaTime; }
double time() { return clock().time; }
double unscaledTime() { return clock().unscaledTime; }
float timeScale() { return clock().timeScale; }
// A negative scale becomes 0, so time can stop but not run backwards.
void setTimeScale(float s) { clock().timeScale = std::max(0.0f, s); }
long frameCount() { return clock().frame; }
}  // namespace Time

double sequenceClockTime() { return clock().time; }
long sequenceClockFrame() { return clock().frame; }

}  // namespace eng

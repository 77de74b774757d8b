#pragma once
// Game time. Frame time is real time × time scale (capped); physics steps
// are 0.02 s of scaled time.

namespace eng {

namespace Time {
constexpr float kFixedDeltaTime = 0.02f;
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

float deltaTime();           // scaled frame time
float unscaledDeltaTime();   // real frame time
double time();               // scaled time since start
double unscaledTime();
float timeScale();
void setTimeScale(float s);
long frameCount();
}  // namespace Time

// The clock itself; the engine advances it once per frame.
struct Clock {
    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double physicsAccumulator = 0;
    long frame = 0;

    // Starts a frame of the given real length.
    void advance(float realDt);
};

Clock& clock();

}  // namespace eng

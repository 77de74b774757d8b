#pragma once
// One band-limited oscillator. Square and saw use polyBLEP corrections so
// high notes do not alias into noise; noise is white, or sample-and-hold at
// a rate that follows the pitch.
#include <cstdint>

#include "tools/synth/Recipe.h"

namespace synth {

class Oscillator {
public:
    Oscillator(Wave wave, uint32_t seed) : wave_(wave), rng_(seed ? seed : 1) {}

    // Next sample in -1..1 at freq Hz; duty applies to the square.
    // pitched noise holds each value for 1/(freq * kNoiseSteps) seconds.
    double next(double freq, double duty, double sampleRate, bool pitchedNoise);

    static constexpr double kNoiseSteps = 16;

private:
    double random();

    Wave wave_;
    double phase_ = 0;
    double held_ = 0;
    uint32_t rng_;
};

}  // namespace synth

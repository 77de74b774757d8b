/*
 * Makes one sample a call from a phase that runs from 0 to 1 and carries over between calls. Saw
 * and square have their jumps rounded off by blep() to reduce aliasing; noise draws from a
 * generator whose state also carries over.
 */
#include "tools/synth/Oscillator.h"

#include <cmath>

namespace synth {

namespace {
constexpr double kTau = 6.283185307179586;

// The polyBLEP residual around a step at phase 0, for a phase increment dt.
double blep(double t, double dt) {
    // With dt 0.1 this gives -0.25 at t = 0.05 and 0.25 at t = 0.95, and 0 away from the step.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
}  // namespace

double Oscillator::random() {
    // xorshift32: the same recipe always renders the same file.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return rng_ / 2147483647.5 - 1;
}

double Oscillator::next(double freq, double duty, double sampleRate, bool pitchedNoise) {
    // The cap keeps the two corrected stretches in blep() from overlapping, and lets one
    // subtraction wrap the phase below.
    double dt = std::fmin(freq / sampleRate, 0.5);
    double t = phase_;
    double out = 0;
    switch (wave_) {
        case Wave::Sine: out = std::sin(kTau * t); break;
        case Wave::Triangle: out = t < 0.5 ? 4 * t - 1 : 3 - 4 * t; break;
        case Wave::Saw: out = 2 * t - 1 - blep(t, dt); break;
        case Wave::Square: {
            out = t < duty ? 1 : -1;
            out += blep(t, dt);
            out -= blep(std::fmod(t + 1 - duty, 1.0), dt);
            // A duty of 0.25 averages -0.5, so the levels become 1.5 and -0.5.
            out -= 2 * duty - 1;  // no offset whatever the duty
            break;
        }
        case Wave::Noise: {
            if (!pitchedNoise) return random();
            // Here the phase times the held values: a new one is drawn at each wrap, at most one
            // per sample.
            double step = std::fmin(freq * kNoiseSteps / sampleRate, 1.0);
            phase_ += step;
            if (phase_ >= 1) {
                phase_ -= std::floor(phase_);
                held_ = random();
            }
            return held_;
        }
    }
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return out;
}

}  // namespace synth

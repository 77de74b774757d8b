/*
 * Works out biquad coefficients for a cutoff and runs samples through them one at a time.
 * setCutoff leaves the past samples alone, so the cutoff can move in mid-note; before its first
 * call the input passes unchanged.
 */
#include "tools/synth/Filter.h"

#include <algorithm>
#include <cmath>

namespace synth {

void Filter::setCutoff(double hz, double sampleRate) {
    // Stays below half the sample rate, where the formulas break down: at 44100 the ceiling is
    // 19845 Hz.
    double f = std::clamp(hz, 10.0, sampleRate * 0.45);
    double w = 2 * 3.141592653589793 * f / sampleRate;
    double alpha = std::sin(w) / (2 * q_);
    double c = std::cos(w);
    double a0 = 1 + alpha;
    if (type_ == LowPass) {
        b0_ = (1 - c) / 2 / a0;
        b1_ = (1 - c) / a0;
    } else {
        b0_ = (1 + c) / 2 / a0;
        b1_ = -(1 + c) / a0;
    }
    b2_ = b0_;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

double Filter::process(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace synth

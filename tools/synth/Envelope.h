#pragma once
// The ADSR level of a note at a time, given how long the key is held.
// Attack rises straight; decay and release fall in a curve, which sounds
// like a plucked or struck thing rather than a fader.
#include <algorithm>

#include "tools/synth/Recipe.h"

namespace synth {

class Envelope {
public:
    Envelope(const Adsr& a, double hold) : a_(a), hold_(hold) {}

    double level(double t) const {
        if (t < 0) return 0;
        if (t < hold_) return held(t);
        if (a_.release <= 0) return 0;
        double x = (t - hold_) / a_.release;
        if (x >= 1) return 0;
        return held(hold_) * (1 - x) * (1 - x);
    }
    // When the note has fallen silent.
    double end() const { return hold_ + a_.release; }

private:
    double held(double t) const {
        if (t < a_.attack) return t / a_.attack;
        t -= a_.attack;
        if (t < a_.decay) {
            double x = 1 - t / a_.decay;
            return a_.sustain + (1 - a_.sustain) * x * x;
        }
        return a_.sustain;
    }

    Adsr a_;
    double hold_;
};

}  // namespace synth

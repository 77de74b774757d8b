#pragma once
// Renders a recipe into samples: layers or tracker notes, echoes, the loop
// folded seamlessly, and the peak brought to the recipe's gain.
#include <string>
#include <utility>
#include <vector>

#include "tools/synth/Recipe.h"

namespace synth {

struct Rendered {
    std::vector<float> samples;  // -1..1, mono
    int rate = 44100;
    bool loop = false;
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

Rendered render(const Recipe& recipe);

// Each music channel's loudness in the mix (RMS in dB relative to the full
// mix's peak), to balance a tune without listening.
std::vector<std::pair<std::string, double>> channelLevels(const Recipe& recipe);

// Levels of rendered samples in dB below full scale (-inf for silence).
double peakDb(const std::vector<float>& samples);
double rmsDb(const std::vector<float>& samples);

// One line about a rendered file: length, rate, peak and loudness.
std::string summary(const std::string& name, const Rendered& r);

}  // namespace synth

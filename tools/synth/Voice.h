#pragma once
// Renders one layer playing one note, added into a buffer.
#include <cstdint>
#include <vector>

#include "tools/synth/Recipe.h"

namespace synth {

struct Note {
    double start = 0;   // seconds into the buffer
    double freq = 440;  // the played pitch; a fixed-pitch layer ignores it
    bool pitched = true;  // false: an untuned hit (plain noise stays white)
    double hold = -1;   // seconds the note is held; < 0: the layer decides
    double gain = 1;
    uint32_t seed = 1;
};

// Seconds from the note's start until the layer falls silent.
double noteSeconds(const Layer& layer, const Note& note);

// Adds the layer's sound into out (grown as needed) at sampleRate.
void renderNote(const Layer& layer, const Note& note, int sampleRate, std::vector<double>& out);

}  // namespace synth

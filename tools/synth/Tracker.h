#pragma once
// Turns a song (patterns played in order, some transposed) into the notes
// each channel plays, in steps.
#include <string>
#include <vector>

#include "tools/synth/Recipe.h"

namespace synth {

struct TrackerEvent {
    std::string channel;
    std::string instrument;
    int step = 0;     // first step, counted from the start of the song
    int length = 1;   // steps, ties included
    int midi = -1;    // -1: a letter hit at the instrument's own pitch
    double velocity = 1;
};

// All notes of the song, channel by channel in time order.
std::vector<TrackerEvent> trackerEvents(const Recipe& recipe);
// Steps in one pass through the song.
int songSteps(const Recipe& recipe);

}  // namespace synth

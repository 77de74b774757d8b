#pragma once
// The game's sounds are 16-bit mono WAVs at the mixer's rate (effects) or
// half of it (music). SDL's general converter takes a tenth of a second for
// a minute of music (its resampler is made for any ratio); this one copies
// the channel to each of the mixer's and, at half the rate, puts one
// interpolated sample between every two (a windowed-sinc half-band filter).
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// The samples in the mixer's format (signed 16-bit, native order), or empty
// when the sound is not such a case and SDL's converter should take it.
std::vector<int16_t> monoToMixer(const SDL_AudioSpec& wav, const Uint8* data, Uint32 bytes, int mixerRate,
                                 Uint16 mixerFormat, int mixerChannels);

}  // namespace eng

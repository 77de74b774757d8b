#pragma once
// 16-bit mono PCM WAV files.
#include <string>

#include "tools/synth/Synth.h"

namespace synth {

// Replaces path atomically (temporary file, then rename), so an interrupted
// build never leaves half a sound; throws std::runtime_error naming the file.
void writeWav(const std::string& path, const Rendered& sound);

// Reads what writeWav writes; throws std::runtime_error naming the file.
Rendered readWav(const std::string& path);

}  // namespace synth

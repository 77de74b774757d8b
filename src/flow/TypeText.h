#pragma once
// The story's typing: a line appears letter by letter.
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Text.h"

namespace flow {

// Writes growing prefixes of `full` into the label (the empty one first),
// waiting `wait` after each, and stops before the full length: every line
// ends in a space that is never shown. Each prefix also goes to *shown, the
// behaviour's record of what it showed last. Waits `firstWait` before it
// starts. Run it as a sequence of the behaviour that owns *shown.
eng::Sequence TypeText(eng::Ref<eng::Text> label, std::string full, float wait, std::string* shown,
                       float firstWait = 0);

// The prefix the typing of `full` ends on.
std::string lastPrefix(const std::string& full);

}  // namespace flow

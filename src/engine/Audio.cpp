#include "engine/Systems.h"

namespace eng {
void updateAudio(Scene&) {}
}  // namespace eng

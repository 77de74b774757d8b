#include "engine/Systems.h"

namespace eng {
void advanceAnimators(Scene&, float) {}
}  // namespace eng

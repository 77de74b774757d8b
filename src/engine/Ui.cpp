#include "engine/Systems.h"

namespace eng {
void dispatchPointerEvents(Scene&) {}
}  // namespace eng

#include "engine/Registry.h"

namespace eng {

void registerEngineComponents(Registry&) {}

}  // namespace eng

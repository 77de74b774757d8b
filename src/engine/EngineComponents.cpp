#include "engine/Physics.h"
#include "engine/Registry.h"

namespace eng {

void registerEngineComponents(Registry& r) { registerPhysicsComponents(r); }

}  // namespace eng

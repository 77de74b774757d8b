#include "engine/Registry.h"
#include "engine/RenderComponents.h"

namespace eng {

void registerEngineComponents(Registry& r) { registerRenderComponents(r); }

}  // namespace eng

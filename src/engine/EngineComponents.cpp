#include "engine/Animator.h"
#include "engine/Registry.h"

namespace eng {

void registerEngineComponents(Registry& r) {
    registerAnimationComponents(r);
}

}  // namespace eng

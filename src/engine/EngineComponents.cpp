#include "engine/AudioSource.h"
#include "engine/Physics.h"
#include "engine/Registry.h"

namespace eng {

void registerEngineComponents(Registry& r) {
    registerAudioComponents(r);
    registerPhysicsComponents(r);
}

}  // namespace eng

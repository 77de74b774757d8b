#include "engine/AudioSource.h"
#include "engine/Registry.h"

namespace eng {

void registerEngineComponents(Registry& r) {
    registerAudioComponents(r);
}

}  // namespace eng

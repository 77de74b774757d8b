#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

namespace eng {

// Sounds run in real time: a slowed or stopped game clock does not stretch
// them; only the global pause holds them.
void updateAudio(Scene& scene) {
    std::vector<AudioSource*> sources = scene.list<AudioSource>();
    double dt = Time::unscaledDeltaTime();
    for (AudioSource* s : sources) s->advance(dt);
}

}  // namespace eng

/*
 * Registers the engine's own component types in the given Registry by calling each subsystem's
 * registration function in turn: animation, audio, physics, rendering, then UI.
 */
#include "engine/runtime/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Ui.h"

namespace eng {

void registerEngineComponents(Registry& r) {
    registerAnimationComponents(r);
    registerAudioComponents(r);
    registerPhysicsComponents(r);
    registerRenderComponents(r);
    registerUiComponents(r);
}

}  // namespace eng

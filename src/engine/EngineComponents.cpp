/*
 * Fills the registry with the engine's component types, mostly by calling each subsystem's own
 * registration. Tilemap is registered directly, with each field string bound to a member.
 */
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Physics.h"
#include "engine/Registry.h"
#include "engine/RenderComponents.h"
#include "engine/Tilemap.h"
#include "engine/Ui.h"

namespace eng {

void registerEngineComponents(Registry& r) {
    registerAnimationComponents(r);
    registerAudioComponents(r);
    registerPhysicsComponents(r);
    registerRenderComponents(r);
    // The strings are the names the registry knows; renaming a member leaves them as they are.
    FieldList<Tilemap>(r.add<Tilemap>("Tilemap"))
        .field("width", &Tilemap::width)
        .field("height", &Tilemap::height)
        .field("cellSize", &Tilemap::cellSize)
        .field("origin", &Tilemap::origin)
        .field("tiles", &Tilemap::tiles)
        .field("sortingLayer", &Tilemap::sortingLayer)
        .field("sortingOrder", &Tilemap::sortingOrder)
        .field("color", &Tilemap::color)
        .field("parallax", &Tilemap::parallax);
    registerUiComponents(r);
}

}  // namespace eng

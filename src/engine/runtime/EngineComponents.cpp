#include "engine/runtime/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Ui.h"

namespace eng {

void registerEngineComponents(Registry& r) {
    registerAnimationComponents(r);
    registerAudioComponents(r);
    registerPhysicsComponents(r);
    registerRenderComponents(r);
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

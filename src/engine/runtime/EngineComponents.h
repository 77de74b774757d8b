#pragma once
// The engine's own components (bodies, colliders, renderers, animators,
// audio sources, the tilemap, the UI) under their names, for level data.
namespace eng {

class Registry;

void registerEngineComponents(Registry& r);

}  // namespace eng

#pragma once
// The per-frame entry points of the engine's systems, in frame order.
namespace eng {

class Scene;

// 1) Pointer (touch and mouse) events of this frame, turned into UI events.
void dispatchPointerEvents(Scene& scene);
// 2) Fixed physics steps with their contact events: PhysicsWorld::simulate.
// 6) Animators advance by the scaled frame time.
void advanceAnimators(Scene& scene, float dt);
// After the frame: audio sources that finished, listener state.
void updateAudio(Scene& scene);

}  // namespace eng

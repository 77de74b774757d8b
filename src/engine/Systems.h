#pragma once
// The per-frame entry points of the engine's systems, in frame order.
struct SDL_Renderer;

namespace eng {

class Scene;
struct Viewport;

// 1) Pointer (touch and mouse) events of this frame, turned into UI events.
void dispatchPointerEvents(Scene& scene);
// 2) Fixed physics steps with their contact events: PhysicsWorld::simulate.
// 6) Animators advance by the scaled frame time.
void advanceAnimators(Scene& scene, float dt);
// Then cameras follow their targets (the behaviours have moved them).
void updateCameras(Scene& scene, float dt);
// After the frame: audio sources that finished, listener state.
void updateAudio(Scene& scene);
// 8) Rendering: the world is drawn by the renderer, then the UI on top.
void drawUi(Scene& scene, SDL_Renderer* renderer, const Viewport& view);

}  // namespace eng

#pragma once
// The UI toolkit's entry points for the rest of the program: registration,
// the data check, where things are on screen, and the UI's two steps of the
// frame.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/UiPointerHandler.h"

struct SDL_Renderer;

namespace eng {

class GameObject;
class Registry;
class Scene;
struct Viewport;

// The frame's first step: this frame's pointer (touch and mouse) events,
// turned into UI events.
void dispatchPointerEvents(Scene& scene);
// Then this frame's keys: shortcuts and the highlight (UiNavigation.h).
void dispatchKeyEvents(Scene& scene);
// Drawn after the world, on top of it.
void drawUi(Scene& scene, SDL_Renderer* renderer, const Viewport& view);

// Canvas, RectTransform, Image, Text, Button, Slider, Joystick, EventTrigger,
// Shortcut, UiGroup.
void registerUiComponents(Registry& r);

// Checks the UI data of freshly built objects (active or not): every event
// binding must name a handler its target has, every label a known alignment.
// Throws LoadError naming the file, the object and the binding. Loaders call
// it after building a scene or template; objects made later check their own
// bindings when they wake and say what is wrong on stderr.
void checkUiData(const std::vector<GameObject*>& roots, const std::string& file);

// The centre of a UI object's rectangle in window pixels: the object must be
// active in the current scene and under a canvas.
bool uiScreenCentre(const std::string& objectName, float& x, float& y);

// The pointer whose touch is being handled (inside UI handlers), else null.
const UiPointer* currentPointer();

// Frees cached label pictures and fonts. Call before destroying a renderer
// that drew the UI.
void releaseUiResources();

// What the trace shows of a UI object: a label's "text", the "sprite" an
// image shows (unless something else already named one), "highlighted" on
// the control the keys would press, a UiGroup's "alpha". Meant for
// eng::addTraceProbe.
void addUiTraceFields(const GameObject& g, nlohmann::json& out);

// "Canvas/Controls/Left", for messages.
std::string uiObjectPath(const GameObject& g);

}  // namespace eng

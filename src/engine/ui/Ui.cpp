/*
 * Joins the UI's parts to the engine: it registers the component types, checks loaded objects,
 * answers where an object is on screen and what the trace says of it, and passes input and drawing
 * on to the event, navigation and render systems. Registration also hooks the locator and trace
 * functions below into the headless tools. The data check walks whole object trees and gathers the
 * problems before it throws.
 */
#include "engine/ui/Ui.h"

#include <nlohmann/json.hpp>

#include "engine/input/ScriptedInput.h"
#include "engine/io/Errors.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shortcut.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiNavigation.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTextCache.h"

namespace eng {

const char* uiEventName(UiEvent e) {
    switch (e) {
        case UiEvent::Enter: return "enter";
        case UiEvent::Exit: return "exit";
        case UiEvent::Down: return "down";
        case UiEvent::Up: return "up";
        case UiEvent::Click: return "click";
        case UiEvent::Drag: return "drag";
        case UiEvent::ValueChanged: return "valueChanged";
    }
    // Reached by a value that no case names.
    return "?";
}

void registerUiComponents(Registry& r) {
    r.add<Canvas>("Canvas");
    r.add<RectTransform>("RectTransform");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<Button>("Button");
    r.add<Slider>("Slider");
    r.add<Joystick>("Joystick");
    r.add<EventTrigger>("EventTrigger");
    r.add<Shortcut>("Shortcut");
    r.add<UiGroup>("UiGroup");
    // Headless scripts press UI objects by name; the trace shows labels.
    uiObjectLocator() = uiScreenCentre;
    // A static's initialiser runs once, so registering again, say for a second registry, does not
    // add the probe twice.
    static const int probe = addTraceProbe(addUiTraceFields);
    (void)probe;
}

std::string uiObjectPath(const GameObject& g) {
    std::string p = g.name();
    // Built from the leaf up: "Left", then "Controls/Left", then "Canvas/Controls/Left".
    for (const Transform* t = g.transform().parent(); t; t = t->parent()) p = t->gameObject()->name() + "/" + p;
    return p;
}

namespace {

void collectProblems(const GameObject& g, const std::string& file, std::string& out) {
    auto report = [&](const std::string& what) {
        // The newline goes in front of later messages only, so the text neither starts nor ends
        // with one.
        out += (out.empty() ? "" : "\n") + file + ": object \"" + uiObjectPath(g) + "\": " + what;
    };
    for (auto* t : g.getComponents<EventTrigger>())
        for (const std::string& p : t->problems()) report(p);
    for (auto* k : g.getComponents<Shortcut>())
        for (const std::string& p : k->problems()) report(p);
    for (auto* label : g.getComponents<Text>()) {
        TextLayout::Alignment a;
        if (!TextLayout::parseAlignment(label->alignment, a))
            report("Text.alignment: unknown alignment \"" + label->alignment +
                   "\" (UpperLeft ... MiddleCenter ... LowerRight)");
    }
    // Children are not filtered by being active, so hidden screens are checked too.
    for (int i = 0; i < g.transform().childCount(); ++i) collectProblems(*g.transform().child(i)->gameObject(), file, out);
}

}  // namespace

// Null roots are skipped. One throw carries the problems of all the roots, so a data file can be
// mended in one go.
void checkUiData(const std::vector<GameObject*>& roots, const std::string& file) {
    std::string problems;
    for (GameObject* r : roots)
        if (r) collectProblems(*r, file, problems);
    if (!problems.empty()) throw LoadError(problems);
}

// x and y are left alone on false: with no scene, an unknown name or an object the layout cannot
// place.
bool uiScreenCentre(const std::string& objectName, float& x, float& y) {
    Scene* scene = activeScene();
    if (!scene) return false;
    GameObject* g = scene->find(objectName);
    UiNode node;
    if (!g || !UiLayout::place(*g, viewport(), node)) return false;
    Vec2 p = UiLayout::canvasToScreen(*node.canvas, viewport(), node.rect.center());
    x = p.x;
    y = p.y;
    return true;
}

void addUiTraceFields(const GameObject& g, nlohmann::json& out) {
    if (auto* label = g.getComponent<Text>(); label && label->enabled()) out["text"] = label->text;
    if (auto* img = g.getComponent<Image>(); img && img->enabled() && !out.contains("sprite")) {
        // A button may show another sprite than the image's own, so it is asked when there is one.
        const Button* b = g.getComponent<Button>();
        out["sprite"] = (b ? b->shownSprite(img->sprite) : img->sprite).name;
    }
    if (uiNavigation().highlighted() == &g) out["highlighted"] = true;
    if (auto* group = g.getComponent<UiGroup>(); group && group->enabled()) out["alpha"] = group->alpha;
}

const UiPointer* currentPointer() { return uiEvents().current(); }

void releaseUiResources() {
    uiTextCache().clear();
    uiFonts().clear();
}

void dispatchPointerEvents(Scene& scene) {
    auto events = pointers().drain();
    // Hidden controls are let go inside dispatch, so in a frame without events that waits for the
    // next one.
    if (!events.empty()) uiEvents().dispatch(scene, events);
}

void dispatchKeyEvents(Scene& scene) { uiNavigation().update(scene); }

void drawUi(Scene& scene, SDL_Renderer* renderer, const Viewport& view) { UiRenderer::draw(scene, renderer, view); }

}  // namespace eng

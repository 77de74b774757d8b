#pragma once
// A scene with a canvas, UI objects placed in canvas units, and fingers
// pushed through the letterboxed viewport as the platform layer would.
#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/Fixture.h"

namespace test {

// Logs every handler call as "Object.event".
struct Recorder : eng::Behaviour {
    static inline std::vector<std::string> log;
    void note(const char* e) { log.push_back(gameObject()->name() + "." + e); }
    void Enter() { note("enter"); }
    void Exit() { note("exit"); }
    void Down() { note("down"); }
    void Up() { note("up"); }
    void Click() { note("click"); }
    void Drag() { note("drag"); }
    void ValueChanged() { note("valueChanged"); }
    void HideSelf() { note("hide"); gameObject()->setActive(false); }
    static void Fields(eng::FieldList<Recorder>& f) {
        f.handler("Enter", &Recorder::Enter)
            .handler("Exit", &Recorder::Exit)
            .handler("Down", &Recorder::Down)
            .handler("Up", &Recorder::Up)
            .handler("Click", &Recorder::Click)
            .handler("Drag", &Recorder::Drag)
            .handler("ValueChanged", &Recorder::ValueChanged)
            .handler("HideSelf", &Recorder::HideSelf);
    }
};

struct Place {
    eng::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    eng::Vec2 position, size{100, 100};
};

// The game's picture inside the window, window pixels.
struct ViewRect {
    int x, y, w, h;
};

class UiTest : public EngineTest {
protected:
    UiTest() {
        eng::registerUiComponents(eng::registry());
        eng::registry().add<Recorder>("Recorder");
        Recorder::log.clear();
        eng::uiEvents().reset();
        eng::pointers().drain();
        setViewport(1920, 1080, {0, 0, 1920, 1080});
    }
    ~UiTest() override {
        eng::uiEvents().reset();
        eng::viewport() = eng::Viewport{};
    }

    void setViewport(int windowW, int windowH, ViewRect r) {
        eng::viewport() = {windowW, windowH, r.x, r.y, r.w, r.h};
    }

    eng::Canvas* makeCanvas(const std::string& name = "Canvas", eng::Vec2 reference = {1920, 1080}) {
        auto* g = scene().createObject(name);
        auto* c = g->addComponent<eng::Canvas>();
        c->referenceResolution = reference;
        scene().activate(g);
        canvas_ = c;
        return c;
    }

    // A UI object with a rectangle (and an image, so it can be touched).
    eng::GameObject* element(const std::string& name, eng::GameObject* parent, const Place& p, bool image = true) {
        auto* g = scene().createObject(name, &parent->transform());
        auto* rt = g->addComponent<eng::RectTransform>();
        rt->anchorMin = p.anchorMin;
        rt->anchorMax = p.anchorMax;
        rt->pivot = p.pivot;
        rt->anchoredPosition = p.position;
        rt->sizeDelta = p.size;
        if (image) g->addComponent<eng::Image>();
        scene().activate(g);
        return g;
    }

    // A touch control whose every event is bound to its own Recorder.
    eng::GameObject* control(const std::string& name, eng::GameObject* parent, const Place& p) {
        auto* g = element(name, parent, p);
        g->addComponent<Recorder>();
        auto* t = g->addComponent<eng::EventTrigger>();
        t->enter = {"Recorder.Enter"};
        t->exit = {"Exit"};  // the short form
        t->down = {"Recorder.Down"};
        t->up = {"Recorder.Up"};
        t->click = {"Recorder.Click"};
        t->drag = {"Recorder.Drag"};
        return g;
    }

    // A finger event at a point of the canvas, as the platform reports it.
    void finger(eng::PointerEvent::Type type, int64_t id, eng::Vec2 canvasPoint) {
        eng::Vec2 s = eng::UiLayout::canvasToScreen(*canvas_, eng::viewport(), canvasPoint);
        eng::pointers().push({type, id, s.x, s.y});
    }
    void down(int64_t id, eng::Vec2 p) { finger(eng::PointerEvent::Type::Down, id, p); frames(1); }
    void move(int64_t id, eng::Vec2 p) { finger(eng::PointerEvent::Type::Move, id, p); frames(1); }
    void up(int64_t id, eng::Vec2 p) { finger(eng::PointerEvent::Type::Up, id, p); frames(1); }

    eng::Bounds rectOf(eng::GameObject* g) {
        eng::UiNode n;
        EXPECT_TRUE(eng::UiLayout::place(*g, eng::viewport(), n));
        return n.rect;
    }

    eng::Canvas* canvas_ = nullptr;
};

}  // namespace test

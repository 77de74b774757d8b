/*
 * Connects UI events to component handlers named in data. fireAll collects an object's triggers
 * and calls fire on the active ones, which resolves the bindings of that event and invokes the
 * handlers found. Bindings stay plain strings and are resolved anew on each fire, so components
 * added or removed in between are taken into account. At awake the same resolve runs over the
 * bindings just to print the ones that fail.
 */
#include "engine/ui/EventTrigger.h"

#include <cstdio>

#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"

namespace eng {

namespace {
// problems() walks this list, so an event missing from it would go unchecked at awake though its
// bindings could still fire.
constexpr UiEvent kEvents[] = {UiEvent::Enter, UiEvent::Exit, UiEvent::Down, UiEvent::Up,
                               UiEvent::Click, UiEvent::Drag, UiEvent::ValueChanged};
}

void EventTrigger::Fields(FieldList<EventTrigger>& f) {
    f.field("target", &EventTrigger::target)
        .field("enter", &EventTrigger::enter)
        .field("exit", &EventTrigger::exit)
        .field("down", &EventTrigger::down)
        .field("up", &EventTrigger::up)
        .field("click", &EventTrigger::click)
        .field("drag", &EventTrigger::drag)
        .field("valueChanged", &EventTrigger::valueChanged);
}

const std::vector<std::string>& EventTrigger::bindings(UiEvent e) const {
    switch (e) {
        case UiEvent::Enter: return enter;
        case UiEvent::Exit: return exit;
        case UiEvent::Down: return down;
        case UiEvent::Up: return up;
        case UiEvent::Click: return click;
        case UiEvent::Drag: return drag;
        case UiEvent::ValueChanged: break;
    }
    return valueChanged;
}

GameObject* EventTrigger::targetObject() const { return target ? target.get() : gameObject(); }

// Finds the component for a binding; failure returns null, with the reason in error if given.
// "Door.Open" looks for handler Open on a component of type Door, while plain "Open" searches all
// the target's components.
Component* EventTrigger::resolve(const std::string& binding, std::string& handler, std::string* error) const {
    auto failWith = [error](const std::string& why) -> Component* {
        if (error) *error = why;
        return nullptr;
    };
    GameObject* t = targetObject();
    if (!t) return failWith("it has no target");
    size_t dot = binding.find('.');
    if (dot != std::string::npos) {
        std::string type = binding.substr(0, dot);
        handler = binding.substr(dot + 1);
        const TypeInfo* info = registry().find(type);
        if (!info) return failWith("unknown component type \"" + type + "\"");
        if (!info->handlers.contains(handler)) return failWith(type + " has no handler \"" + handler + "\"");
        // Type names must match exactly and the first match wins, so a second component of the
        // same type is out of reach.
        for (auto& c : t->components())
            if (c->typeName() == type) return c.get();
        return failWith("object \"" + t->name() + "\" has no " + type);
    }
    handler = binding;
    Component* found = nullptr;
    int owners = 0;
    for (auto& c : t->components()) {
        const TypeInfo* info = registry().find(c->typeName());
        if (info && info->handlers.contains(handler)) {
            if (!found) found = c.get();
            ++owners;
        }
    }
    if (owners == 0) return failWith("object \"" + t->name() + "\" has no handler \"" + handler + "\"");
    // Two components of one type also count as two owners; a type prefix then picks the first.
    if (owners > 1)
        return failWith("several components of \"" + t->name() + "\" have a handler \"" + handler +
                        "\"; name one as Type." + handler);
    return found;
}

std::vector<std::string> EventTrigger::problems() const {
    std::vector<std::string> out;
    for (UiEvent e : kEvents) {
        for (const std::string& b : bindings(e)) {
            std::string handler, error;
            if (!resolve(b, handler, &error))
                out.push_back(std::string("EventTrigger.") + uiEventName(e) + ": \"" + b + "\": " + error);
        }
    }
    return out;
}

void EventTrigger::fire(UiEvent e) {
    // A handler may change the bindings or switch scenes; work on a copy and
    // stop once this trigger is gone.
    Ref<EventTrigger> self = this;
    const std::vector<std::string> list = bindings(e);
    for (const std::string& b : list) {
        if (!self) return;
        std::string handler;
        // A binding that does not resolve is skipped and the rest still run.
        if (Component* c = resolve(b, handler, nullptr)) invokeHandler(*c, handler);
    }
}

void EventTrigger::fireAll(GameObject& obj, UiEvent e) {
    // Held as Refs because a handler run by one trigger may destroy another. The active check
    // comes just before each fire, so a trigger disabled by an earlier one stays quiet.
    std::vector<Ref<EventTrigger>> triggers;
    for (EventTrigger* t : obj.getComponents<EventTrigger>()) triggers.emplace_back(t);
    for (auto& t : triggers)
        if (t && t->isActiveAndEnabled()) t->fire(e);
}

void EventTrigger::awakeInternal() {
    for (const std::string& p : problems()) {
        const Scene* s = gameObject()->scene();
        std::fprintf(stderr, "%s: object \"%s\": %s\n", s && !s->file().empty() ? s->file().c_str() : "scene",
                     uiObjectPath(*gameObject()).c_str(), p.c_str());
    }
}

}  // namespace eng

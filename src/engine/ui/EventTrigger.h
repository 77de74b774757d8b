#pragma once
// Binds the touch events of a UI control to named handlers of a behaviour,
// as level data says:
//
//   {"type": "EventTrigger", "fields": {
//       "target": {"$ref": "Controls"},
//       "enter": ["Direction.DirLeftEnter"], "exit": ["Direction.DirLeftExit"]}}
//
// A binding is "Type.Handler", or just "Handler" when exactly one component
// of the target has it. Without a target the trigger's own object is meant;
// for handlers on several objects, give the control several triggers.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/ui/UiPointerHandler.h"

namespace eng {

class EventTrigger : public Component, public UiPointerHandler {
public:
    Ref<GameObject> target;
    std::vector<std::string> enter, exit, down, up, click, drag, valueChanged;

    static void Fields(FieldList<EventTrigger>& f);

    void onPointerEvent(UiEvent e, const UiPointer&) override { fire(e); }
    // Calls the handlers bound to an event, in order.
    void fire(UiEvent e);
    // Sends an event to every enabled trigger on an object.
    static void fireAll(GameObject& obj, UiEvent e);

    // One message per binding that names no handler of its target.
    std::vector<std::string> problems() const;

    // Objects created after loading (from templates) are checked here; the
    // problems go to stderr and the broken bindings do nothing.
    void awakeInternal() override;

private:
    const std::vector<std::string>& bindings(UiEvent e) const;
    GameObject* targetObject() const;
    Component* resolve(const std::string& binding, std::string& handler, std::string* error) const;
};

}  // namespace eng

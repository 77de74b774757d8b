#pragma once
// What UI controls receive from touches: the event and the pointer behind it.
#include <cstdint>

#include "engine/base/Math.h"

namespace eng {

enum class UiEvent { Enter, Exit, Down, Up, Click, Drag, ValueChanged };

// "enter", "exit", "down", "up", "click", "drag", "valueChanged".
const char* uiEventName(UiEvent e);

// One finger (or the mouse while its button is held), in window pixels.
struct UiPointer {
    int64_t id = 0;
    Vec2 position;
    Vec2 delta;          // since this pointer's previous event
    Vec2 pressPosition;  // where it went down
};

// Implemented by components that react to touches (buttons, sliders, the
// joystick, event triggers). A touch goes to the nearest object, from the one
// hit upwards, that has such a component.
class UiPointerHandler {
public:
    virtual void onPointerEvent(UiEvent e, const UiPointer& p) = 0;
    // False while the control ignores touches (a button that is not
    // interactable). It still catches them, so nothing under it is pressed.
    virtual bool acceptsEvents() const { return true; }

protected:
    ~UiPointerHandler() = default;
};

}  // namespace eng

/*
 * Turns one finger's touches into a stick direction of length 0 to 1 and moves the knob to match.
 * A press takes hold, later events count only from that same finger, and a lift or being disabled
 * puts the stick back to rest. value() may be read at any time and prefers the finger to scripted
 * input.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/input/Pointer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Viewport.h"
#include "engine/ui/UiLayout.h"

namespace eng {

void Joystick::Fields(FieldList<Joystick>& f) {
    f.field("handle", &Joystick::handle).field("handleRange", &Joystick::handleRange).field("deadZone", &Joystick::deadZone);
}

// The finger comes first, then setScripted(), then the headless script. The dead zone cuts without
// rescaling: at 0.2, a length of 0.15 reads as 0 and 0.25 stays 0.25.
Vec2 Joystick::value() const {
    const ScriptedJoystick& script = scriptedJoystick();
    Vec2 v = held_ ? input_
                   : (scripted_ ? scriptedValue_ : (script.active ? Vec2{script.x, script.y} : Vec2{}));
    return v.length() < deadZone ? Vec2{} : v;
}

void Joystick::setScripted(float x, float y) {
    scripted_ = true;
    scriptedValue_ = {clampf(x, -1, 1), clampf(y, -1, 1)};
}

void Joystick::clearScripted() {
    scripted_ = false;
    scriptedValue_ = {};
}

void Joystick::onPointerEvent(UiEvent e, const UiPointer& p) {
    switch (e) {
        case UiEvent::Down:
            if (held_) return;  // one finger steers; others are ignored
            held_ = true;
            pointer_ = p.id;
            follow(p.position);
            break;
        case UiEvent::Drag:
            if (held_ && p.id == pointer_) follow(p.position);
            break;
        case UiEvent::Up:
            if (held_ && p.id == pointer_) release();
            break;
        default:
            break;
    }
}

void Joystick::follow(Vec2 screen) {
    UiNode ring;
    if (!UiLayout::place(*gameObject(), viewport(), ring)) return;
    Vec2 centre = ring.local.center();
    // A ring of 200 by 160 with range 0.5 gives radius 40; a finger 20 units right of centre reads
    // 0.5, and one 80 units away is cut to 1.
    float radius = std::min(ring.local.size().x, ring.local.size().y) * 0.5f * handleRange;
    if (radius <= 0) return;
    Vec2 offset = ring.toLocal(UiLayout::screenToCanvas(*ring.canvas, viewport(), screen)) - centre;
    input_ = offset / radius;
    if (input_.length() > 1) input_ = input_.normalized();
    if (handle) handle->anchoredPosition = input_ * radius;
}

void Joystick::release() {
    held_ = false;
    input_ = {};
    if (handle) handle->anchoredPosition = {};
}

// A stick that is hidden while held must not keep steering.
void Joystick::disableInternal() { release(); }

}  // namespace eng

#pragma once
// Turns pointer events (every finger its own pointer) into UI events.
//
// A pointer pressing on a control, or sliding onto one, enters it; sliding
// off or lifting leaves it. Down goes to the control pressed; drag and up go
// to that same control, even after the finger slid off it, so every press
// gets its release; a click is an up over the control that had the down.
// The topmost touchable object under the finger takes the touch; the control
// is that object or its nearest ancestor with a touch handler, and nothing
// under it is pressed.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiPointerHandler.h"

namespace eng {

class Scene;

class UiEventSystem {
public:
    void dispatch(Scene& scene, const std::vector<PointerEvent>& events);
    // Lifts every finger where it is (the app lost the screen): up and exit,
    // no click.
    void cancelAll();
    // Forgets every finger without events (tests, a new run).
    void reset() { pointers_.clear(); }
    // A tap on a control at a window point, as a finger's press and lift
    // there would give it (enter, down, up, click, exit); for keys that
    // press controls.
    void tap(GameObject& control, Vec2 screen);
    // The control that a finger at a window point would press, or null.
    static GameObject* controlAt(Scene& scene, Vec2 screen);

    // The pointer whose event is being handled, or null outside a handler.
    const UiPointer* current() const { return current_; }
    // A finger that pressed the object is still over it.
    bool isHeld(const GameObject& obj) const;
    int pointerCount() const { return static_cast<int>(pointers_.size()); }

private:
    struct Finger {
        UiPointer pointer;
        Ref<GameObject> over;     // control under the finger
        Ref<GameObject> pressed;  // control that had the down
    };
    void down(Scene& scene, const PointerEvent& e);
    void move(Scene& scene, const PointerEvent& e);
    void up(Scene& scene, const PointerEvent& e);
    void lift(Finger& f, GameObject* under, bool click);
    void send(UiEvent e, GameObject* control, const UiPointer& p);
    void forgetHidden();

    std::map<int64_t, Finger> pointers_;
    const UiPointer* current_ = nullptr;
};

UiEventSystem& uiEvents();

}  // namespace eng

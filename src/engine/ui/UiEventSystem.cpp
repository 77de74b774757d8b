/*
 * Follows each finger from press to lift and tells controls what happens to them. A raw event
 * first drops controls that have gone, then looks for the control under the point and calls
 * send(), which runs an object's handlers. A finger remembers the control it is over, which
 * decides enter and exit, and the one it pressed, which gets drag, up and click. Handlers may
 * change the scene, so controls are held by Ref and read again between calls.
 */
#include "engine/ui/UiEventSystem.h"

#include <cstdint>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace eng {

UiEventSystem& uiEvents() {
    static UiEventSystem s;
    return s;
}

namespace {

UiPointerHandler* handlerOf(Component& c) {
    auto* h = dynamic_cast<UiPointerHandler*>(&c);
    return h && c.isActiveAndEnabled() ? h : nullptr;
}

// Ignores acceptsEvents(), so a slider that is not interactable still takes the touch instead of
// passing it to an ancestor.
bool isControl(const GameObject& g) {
    for (auto& c : g.components())
        if (handlerOf(*c)) return true;
    return false;
}

bool live(const Ref<GameObject>& g) { return g && !g->destroyed() && g->activeInHierarchy(); }

}  // namespace

GameObject* UiEventSystem::controlAt(Scene& scene, Vec2 screen) {
    GameObject* hit = UiLayout::raycast(scene, viewport(), screen);
    if (!hit) return nullptr;
    Canvas* canvas = UiLayout::canvasOf(*hit);
    for (Transform* t = &hit->transform(); t; t = t->parent()) {
        if (isControl(*t->gameObject())) return t->gameObject();
        // The canvas object itself has been tried by now; handlers above it are not looked for.
        if (canvas && t->gameObject() == canvas->gameObject()) break;
    }
    return nullptr;
}

void UiEventSystem::send(UiEvent e, GameObject* control, const UiPointer& p) {
    if (!control || control->destroyed() || !control->activeInHierarchy()) return;
    std::vector<Ref<Component>> handlers;
    for (auto& c : control->components()) {
        UiPointerHandler* h = handlerOf(*c);
        if (!h) continue;
        // One unwilling handler silences the whole object, so triggers beside a slider that is not
        // interactable stay quiet too.
        if (!h->acceptsEvents()) return;
        handlers.emplace_back(c.get());
    }
    // Handlers may hide, destroy or rebuild things; each is checked again.
    UiPointer pointer = p;
    // A handler may send events of its own, as through tap(), so the outer pointer is put back
    // afterwards.
    const UiPointer* outer = current_;
    current_ = &pointer;
    for (auto& ref : handlers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) handlerOf(*c)->onPointerEvent(e, pointer);
    current_ = outer;
}

void UiEventSystem::forgetHidden() {
    // A control that was hidden or destroyed under a finger hears no more of
    // it; the finger goes on as if it were over nothing.
    for (auto& [id, f] : pointers_) {
        if (!live(f.over)) f.over.reset();
        if (!live(f.pressed)) f.pressed.reset();
    }
}

void UiEventSystem::dispatch(Scene& scene, const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        // Done before each event, not once a batch, because the event before may have hidden a
        // control.
        forgetHidden();
        switch (e.type) {
            case PointerEvent::Type::Down: down(scene, e); break;
            case PointerEvent::Type::Move: move(scene, e); break;
            case PointerEvent::Type::Up: up(scene, e); break;
        }
    }
}

void UiEventSystem::down(Scene& scene, const PointerEvent& e) {
    // A finger that never reported its lift is lifted first.
    if (pointers_.contains(e.id)) up(scene, e);
    Finger& f = pointers_[e.id];
    f.pointer = {e.id, {e.x, e.y}, {}, {e.x, e.y}};
    GameObject* control = controlAt(scene, f.pointer.position);
    f.over = control;
    f.pressed = control;
    send(UiEvent::Enter, control, f.pointer);
    // Read from the Ref again, as the enter handler may have destroyed the control.
    send(UiEvent::Down, f.pressed.get(), f.pointer);
}

void UiEventSystem::move(Scene& scene, const PointerEvent& e) {
    auto it = pointers_.find(e.id);
    // A pointer that is not down, such as a hovering mouse, is ignored.
    if (it == pointers_.end()) return;
    Finger& f = it->second;
    Vec2 p{e.x, e.y};
    f.pointer.delta = p - f.pointer.position;
    f.pointer.position = p;
    GameObject* control = controlAt(scene, p);
    if (control != f.over.get()) {
        GameObject* left = f.over.get();
        // Set before the handlers run, so isHeld() already gives the new state inside them.
        f.over = control;
        send(UiEvent::Exit, left, f.pointer);
        send(UiEvent::Enter, f.over.get(), f.pointer);
    }
    send(UiEvent::Drag, f.pressed.get(), f.pointer);
}

void UiEventSystem::up(Scene& scene, const PointerEvent& e) {
    auto it = pointers_.find(e.id);
    if (it == pointers_.end()) return;
    Finger& f = it->second;
    Vec2 p{e.x, e.y};
    f.pointer.delta = p - f.pointer.position;
    f.pointer.position = p;
    GameObject* under = controlAt(scene, p);
    // Taken out of the map before the handlers run, so inside up and click this finger no longer
    // counts in isHeld() or pointerCount().
    Finger gone = std::move(f);
    pointers_.erase(it);
    lift(gone, under, true);
}

void UiEventSystem::lift(Finger& f, GameObject* under, bool click) {
    Ref<GameObject> pressed = f.pressed;
    Ref<GameObject> over = f.over;
    send(UiEvent::Up, pressed.get(), f.pointer);
    // The object under the finger was found before the up handlers ran; a control they destroyed
    // gets no click.
    if (click && pressed && pressed.get() == under) send(UiEvent::Click, pressed.get(), f.pointer);
    send(UiEvent::Exit, over.get(), f.pointer);
}

void UiEventSystem::cancelAll() {
    // Emptied first, so handlers that call back in do not disturb the loop.
    auto fingers = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, f] : fingers) lift(f, nullptr, false);
}

void UiEventSystem::tap(GameObject& control, Vec2 screen) {
    // No finger of the platform's has this id.
    constexpr int64_t kKeyPointer = INT64_MIN;
    const UiPointer p{kKeyPointer, screen, {}, screen};
    Ref<GameObject> target = &control;
    // No Finger is stored, so a key's tap does not show in isHeld() and leaves real fingers alone.
    for (UiEvent e : {UiEvent::Enter, UiEvent::Down, UiEvent::Up, UiEvent::Click, UiEvent::Exit})
        if (GameObject* g = target.get()) send(e, g, p);
}

bool UiEventSystem::isHeld(const GameObject& obj) const {
    for (auto& [id, f] : pointers_)
        if (f.pressed.get() == &obj && f.over.get() == &obj) return true;
    return false;
}

}  // namespace eng

/*
 * Keeps a number within a range and lets a finger set it. A touch becomes a share of the slide
 * area's width, then a value for setValue(), which constrains it, updates fill and handle and
 * tells listeners of a change, the code callback first and event triggers second. Enabling puts
 * the stored value through the same constraint but tells nobody.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Pointer.h"
#include "engine/render/Viewport.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiLayout.h"

namespace eng {

void Slider::Fields(FieldList<Slider>& f) {
    f.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value)
        .field("interactable", &Slider::interactable)
        .field("fill", &Slider::fill)
        .field("handle", &Slider::handle);
}

float Slider::constrained(float v) const {
    // Sorted so that a range given backwards still clamps.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = clampf(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. Backwards ranges work: 2 in 10 to 0 gives -8 / -10 =
    // 0.8.
    if (maxValue == minValue) return 0;
    return clampf((constrained(value) - minValue) / (maxValue - minValue), 0, 1);
}

void Slider::setValueWithoutNotify(float v) {
    value = constrained(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    float before = value;
    setValueWithoutNotify(v);
    if (value == before) return;
    // The callback may destroy this slider, so the triggers are reached only if it still exists.
    Ref<Slider> self = this;
    if (onValueChanged) onValueChanged(value);
    if (self) EventTrigger::fireAll(*gameObject(), UiEvent::ValueChanged);
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    if (fill) fill->fillAmount = n;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = n;
}

void Slider::enableInternal() { setValueWithoutNotify(value); }

GameObject* Slider::slideArea() const {
    for (Component* part : {static_cast<Component*>(handle.get()), static_cast<Component*>(fill.get())})
        if (part && part->transform().parent()) return part->transform().parent()->gameObject();
    return gameObject();
}

void Slider::onPointerEvent(UiEvent e, const UiPointer& p) {
    if (e != UiEvent::Down && e != UiEvent::Drag) return;
    UiNode area;
    if (!UiLayout::place(*slideArea(), viewport(), area)) return;
    Vec2 local = area.toLocal(UiLayout::screenToCanvas(*area.canvas, viewport(), p.position));
    float width = area.local.size().x;
    if (width <= 0) return;
    // Over 0 to 10, a finger 50 units into a width of 200 gives 0.25 and so 2.5, which whole
    // numbers round to 3.
    float t = clampf((local.x - area.local.min.x) / width, 0, 1);
    setValue(lerpf(minValue, maxValue, t));
}

}  // namespace eng

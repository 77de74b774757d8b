#include "core/ControlLayout.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace core {

bool usesStoredLayout() { return eng::Preferences::getInt(kDefaultNoKey) != 0; }

eng::Vec2 layoutPosition(const ControlSpot& s) {
    if (!usesStoredLayout()) return s.defaultPosition;
    return {eng::Preferences::getFloat(s.keyX), eng::Preferences::getFloat(s.keyY)};
}

float layoutOpacity() {
    return usesStoredLayout() ? eng::Preferences::getFloat(kSliderValueKey) : kDefaultOpacity;
}

void setAnchoredPosition(eng::GameObject* control, eng::Vec2 p) {
    if (!control) return;
    if (auto* rt = control->getComponent<eng::RectTransform>()) rt->anchoredPosition = p;
}

eng::Vec2 anchoredPosition(const eng::GameObject* control) {
    if (!control) return {};
    auto* rt = control->getComponent<eng::RectTransform>();
    return rt ? rt->anchoredPosition : eng::Vec2{};
}

void setAlpha(eng::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void placeControl(eng::GameObject& control, const ControlSpot& s) {
    setAnchoredPosition(&control, layoutPosition(s));
    setAlpha(control.getComponent<eng::Image>(), layoutOpacity());
}

}  // namespace core

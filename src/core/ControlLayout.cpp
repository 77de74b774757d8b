/*
 * Reads the player's saved layout from the preferences and applies it to controls. The three
 * layout readers ask usesStoredLayout first, then check that their own keys exist and hold finite
 * numbers, and otherwise fall back to the defaults. placeControl joins them: it positions a
 * control, pulls it onto the screen, then sets opacity and size.
 */
#include "core/ControlLayout.h"

#include <cmath>

#include "engine/io/Preferences.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace core {

bool usesStoredLayout() { return eng::Preferences::getInt(kDefaultNoKey) != 0; }

eng::Vec2 layoutPosition(const ControlSpot& s) {
    // A position counts only as a pair: one missing key sends both coordinates to the default.
    if (!usesStoredLayout() || !eng::Preferences::hasKey(s.keyX) || !eng::Preferences::hasKey(s.keyY))
        return s.defaultPosition;
    const eng::Vec2 p{eng::Preferences::getFloat(s.keyX), eng::Preferences::getFloat(s.keyY)};
    return std::isfinite(p.x) && std::isfinite(p.y) ? p : s.defaultPosition;
}

float layoutOpacity() {
    if (!usesStoredLayout() || !eng::Preferences::hasKey(kSliderValueKey)) return kDefaultOpacity;
    const float a = eng::Preferences::getFloat(kSliderValueKey);
    // Infinity gives the default 0.6 rather than the upper limit 1; a stored 0.05 is brought up to
    // 0.2.
    return std::isfinite(a) ? eng::clampf(a, kMinOpacity, kMaxOpacity) : kDefaultOpacity;
}

float layoutSize() {
    if (!usesStoredLayout() || !eng::Preferences::hasKey(kControlSizeKey)) return kDefaultControlSize;
    const float size = eng::Preferences::getFloat(kControlSizeKey);
    return std::isfinite(size) ? eng::clampf(size, kMinControlSize, kMaxControlSize) : kDefaultControlSize;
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

void setControlSize(eng::GameObject* control, float size) {
    if (control) control->transform().setLocalScale({size, size, 1});
}

void keepOnScreen(eng::GameObject* control) {
    if (!control) return;
    auto* canvas = eng::UiLayout::canvasOf(*control);
    eng::UiNode node;
    const eng::Viewport& view = eng::viewport();
    if (!canvas || !eng::UiLayout::place(*control, view, node)) return;
    const eng::Vec2 pivot = eng::UiLayout::canvasToScreen(*canvas, view, node.origin);
    // Only the pivot is held inside, so part of the image may still hang over the edge. With a
    // view from x 0 to 800, a pivot at 850 goes to 800.
    const eng::Vec2 inside{eng::clampf(pivot.x, static_cast<float>(view.x), static_cast<float>(view.x + view.width)),
                           eng::clampf(pivot.y, static_cast<float>(view.y), static_cast<float>(view.y + view.height))};
    // A pivot already inside keeps its anchored position exactly, with no rounding from a trip
    // through screen space.
    if (inside.x == pivot.x && inside.y == pivot.y) return;
    eng::Vec2 anchored;
    if (eng::UiLayout::anchoredPositionAt(*control, view, inside, anchored)) setAnchoredPosition(control, anchored);
}

void placeControl(eng::GameObject& control, const ControlSpot& s) {
    // The position must be set first, since keepOnScreen starts from where the control now lies.
    setAnchoredPosition(&control, layoutPosition(s));
    keepOnScreen(&control);
    setAlpha(control.getComponent<eng::Image>(), layoutOpacity());
    setControlSize(&control, layoutSize());
}

}  // namespace core

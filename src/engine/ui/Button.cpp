/*
 * Works out a button's look on demand: pressed() asks the event system whether this object is
 * held, and shownSprite and tint build on that, so no pressed state is stored here.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiEventSystem.h"

namespace eng {

void Button::Fields(FieldList<Button>& f) {
    f.field("interactable", &Button::interactable)
        .field("pressedSprite", &Button::pressedSprite)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .field("navigable", &Button::navigable)
        .field("selectFirst", &Button::selectFirst);
}

bool Button::pressed() const { return interactable && gameObject() && uiEvents().isHeld(*gameObject()); }

const Sprite& Button::shownSprite(const Sprite& own) const {
    // Returns a reference to own or to the member, so own must outlive the result.
    return pressed() && !pressedSprite.name.empty() ? pressedSprite : own;
}

Color Button::tint() const {
    if (!interactable) return disabledColor;
    if (pressed() && pressedSprite.name.empty()) return pressedColor;
    return Color::white();
}

void Button::onPointerEvent(UiEvent e, const UiPointer&) {
    if (e == UiEvent::Click && onClick) onClick();
}

}  // namespace eng

#pragma once
// A pressable control. While a finger holds it (and is over it) it shows its
// pressed look: pressedSprite when set, else its image tinted pressedColor.
// A click is a press and release on the button. Level data binds the click
// (and the other touch events) with an EventTrigger on the same object.
#include <functional>

#include "engine/base/Math.h"
#include "engine/io/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/ui/UiPointerHandler.h"

namespace eng {

class Button : public Component, public UiPointerHandler {
public:
    // A button that is not interactable ignores touches but still catches
    // them, and shows disabledColor.
    bool interactable = true;
    Sprite pressedSprite;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The arrow keys and a controller's d-pad can highlight it (a button
    // with keys of its own, like a level's pause button, may opt out).
    bool navigable = true;
    // The highlight starts here when a screen or panel comes up.
    bool selectFirst = false;

    // For code; data uses an EventTrigger's "click".
    std::function<void()> onClick;

    static void Fields(FieldList<Button>& f);

    bool pressed() const;
    // What its image shows now, and the tint over the image's own colour.
    const Sprite& shownSprite(const Sprite& own) const;
    Color tint() const;

    void onPointerEvent(UiEvent e, const UiPointer& p) override;
    bool acceptsEvents() const override { return interactable; }
};

}  // namespace eng

#pragma once
// A horizontal slider: pressing or dragging sets its value from where the
// finger is along the slide area (the handle's parent, else the fill's
// parent, else the slider itself), left = minValue, right = maxValue. Its
// fill image shows the value as fill amount; its handle moves with it.
#include <functional>

#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPointerHandler.h"

namespace eng {

class Slider : public Component, public UiPointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    bool interactable = true;
    Ref<Image> fill;
    Ref<RectTransform> handle;

    // For code; data uses an EventTrigger's "valueChanged".
    std::function<void(float)> onValueChanged;

    static void Fields(FieldList<Slider>& f);

    // Clamps into the range (and rounds for whole numbers); listeners hear of
    // it when the value changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    // Moves fill and handle to the value (drawing does it every frame).
    void updateVisuals();

    void onPointerEvent(UiEvent e, const UiPointer& p) override;
    bool acceptsEvents() const override { return interactable; }
    void enableInternal() override;

private:
    float constrained(float v) const;
    GameObject* slideArea() const;
};

}  // namespace eng

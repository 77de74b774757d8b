/*
 * Copies the gauge of the companion in play to the slider each frame and colours its fill. Whirlan
 * is looked for first; with neither companion present the slider keeps its last value.
 */
#include "heroes/PowerBar.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "heroes/Quadle.h"
#include "heroes/Whirlan.h"

namespace {
constexpr float kFull = 3.0f;
constexpr float kLow = 1.5f;
constexpr eng::Color kFullColour{139 / 255.0f, 243 / 255.0f, 100 / 255.0f, 1};
constexpr eng::Color kLowColour{216 / 255.0f, 40 / 255.0f, 0, 1};
}  // namespace

void PowerBar::Awake() { slider = gameObject()->getComponent<eng::Slider>(); }

void PowerBar::Update() {
    if (!slider) return;
    if (eng::find("Whirlan")) slider->setValue(Whirlan::spinDuration);
    else if (eng::find("Quadle")) slider->setValue(Quadle::flyDuration);

    // Between low and full the gauge keeps the colour it had.
    eng::Image* fill = slider->fill.get();
    if (!fill) return;
    // The exact comparison relies on a full gauge being exactly 3, as the clamp in Quadle::Fly()
    // makes it.
    if (slider->value == kFull) fill->color = kFullColour;
    else if (slider->value < kLow) fill->color = kLowColour;
}

#pragma once
// A sprite from the atlas filling its rectangle, tinted by colour. Without a
// sprite (or with one the atlas lacks) it is a plain rectangle of its colour;
// "Transparent" draws nothing but can still be touched.
#include "engine/base/Math.h"
#include "engine/io/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace eng {

class Image : public Component {
public:
    Sprite sprite;
    Color color = Color::white();
    // Share of the rectangle shown, filled from the left (a slider's fill).
    float fillAmount = 1;
    // Fits the sprite inside the rectangle at its own aspect, centred.
    bool preserveAspect = false;
    // Catches touches.
    bool raycastTarget = true;
    // Touches this far (canvas units) outside the rectangle still hit it, so
    // a small arrow has a finger-sized hit area.
    float hitPadding = 0;

    static void Fields(FieldList<Image>& f);
};

}  // namespace eng

#pragma once
// The root of a UI tree: a screen overlay laid out at a reference resolution
// and scaled to the viewport. Canvases are drawn after the world, lowest
// sortingOrder first.
#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace eng {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    // 0 keeps the reference width on screen, 1 the reference height; values
    // between blend the two (logarithmically). Phones in landscape keep the
    // height, so wider screens show more canvas to the sides.
    float matchWidthOrHeight = 1;
    int sortingOrder = 0;

    static void Fields(FieldList<Canvas>& f);
};

}  // namespace eng

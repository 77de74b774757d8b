/*
 * Registers the canvas's layout and draw-order settings by name, so descriptions can set them.
 */
#include "engine/ui/Canvas.h"

namespace eng {

void Canvas::Fields(FieldList<Canvas>& f) {
    f.field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace eng

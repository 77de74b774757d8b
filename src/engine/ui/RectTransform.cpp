/*
 * Names the anchor, pivot, position and size fields through which data places a UI object inside
 * its parent's rectangle.
 */
#include "engine/ui/RectTransform.h"

namespace eng {

void RectTransform::Fields(FieldList<RectTransform>& f) {
    f.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace eng

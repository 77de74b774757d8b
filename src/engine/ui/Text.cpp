/*
 * Names the fields through which data sets a label's text, font, colour, placement and wrapping,
 * and whether it catches touches.
 */
#include "engine/ui/Text.h"

namespace eng {

void Text::Fields(FieldList<Text>& f) {
    f.field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment)
        .field("lineSpacing", &Text::lineSpacing)
        .field("wrap", &Text::wrap)
        .field("raycastTarget", &Text::raycastTarget);
}

}  // namespace eng

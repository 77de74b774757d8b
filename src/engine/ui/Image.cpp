/*
 * Names the fields through which data sets a sprite's look, its fill share and how it catches
 * touches.
 */
#include "engine/ui/Image.h"

namespace eng {

void Image::Fields(FieldList<Image>& f) {
    f.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fillAmount", &Image::fillAmount)
        .field("preserveAspect", &Image::preserveAspect)
        .field("raycastTarget", &Image::raycastTarget)
        .field("hitPadding", &Image::hitPadding);
}

}  // namespace eng

#pragma once
// A text label drawn in its rectangle with a TrueType font from
// assets/fonts. Lines wrap at the rectangle's width; the rendered picture is
// cached until the text or its look changes.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace eng {

class Text : public Component {
public:
    std::string text;
    std::string font = "Comfortaa-Regular";  // file stem in assets/fonts
    int fontSize = 32;                       // canvas units
    Color color = Color::white();
    // "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    // "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight".
    std::string alignment = "MiddleCenter";
    float lineSpacing = 1;  // times the font's line height
    bool wrap = true;
    // Labels let touches through by default, so a caption never hides the
    // button under it.
    bool raycastTarget = false;

    static void Fields(FieldList<Text>& f);
};

}  // namespace eng

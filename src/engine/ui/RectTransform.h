#pragma once
// The rectangle of a UI object inside its parent's rectangle. Anchors are
// fractions of the parent (0,0 bottom-left, 1,1 top-right); with both
// anchors at one point the object keeps its size, with them apart it
// stretches with the parent, sizeDelta being what it adds to the anchored
// span. anchoredPosition places the pivot relative to the anchors.
// Canvas units, y up. The object's local scale scales it about its pivot.
#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace eng {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    static void Fields(FieldList<RectTransform>& f);
};

}  // namespace eng

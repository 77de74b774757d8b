#pragma once
// Fades a whole part of the UI: the object and everything under it are
// drawn at this share of their own opacity. Touches reach them as before.
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace eng {

class UiGroup : public Component {
public:
    float alpha = 1;

    static void Fields(FieldList<UiGroup>& f);
};

}  // namespace eng

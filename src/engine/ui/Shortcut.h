#pragma once
// Keys that press a control as a tap would (down, up, click), while a
// finger could tap it: shown, accepting touches and not covered at its
// centre. A screen's back button takes Escape (a phone's back button comes
// as Escape) and a controller's B:
//
//   {"type": "Shortcut", "keys": ["Escape", "PadB"]}
//
// Key names are those of the input scripts (docs/headless.md).
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace eng {

class Shortcut : public Component {
public:
    std::vector<std::string> keys;

    static void Fields(FieldList<Shortcut>& f);

    bool has(Key k) const;
    // One message per name that is no key.
    std::vector<std::string> problems() const;
};

}  // namespace eng

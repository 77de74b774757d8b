/*
 * Holds the shared stick override and object locator, each created on first use.
 */
#include "engine/input/ScriptedInput.h"

namespace eng {

ScriptedJoystick& scriptedJoystick() {
    static ScriptedJoystick j;
    return j;
}

UiObjectLocator& uiObjectLocator() {
    static UiObjectLocator f;
    return f;
}

}  // namespace eng

#pragma once
// What scripted input (a headless run's input script, a bot) hands to the
// controls that are not plain keys.
#include <functional>
#include <string>

namespace eng {

// A stick position that the on-screen joystick reports instead of a finger
// while active (x and y in -1..1).
struct ScriptedJoystick {
    bool active = false;
    float x = 0, y = 0;
};
ScriptedJoystick& scriptedJoystick();

// Finds the window-pixel centre of the UI object of that name; false when no
// such object is on screen. The UI toolkit installs it; the input script's
// "touch OBJECT down|up" presses there.
using UiObjectLocator = std::function<bool(const std::string& objectName, float& x, float& y)>;
UiObjectLocator& uiObjectLocator();

}  // namespace eng

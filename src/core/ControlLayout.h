#pragma once
// Where the on-screen controls sit. The player's layout lives in the
// preferences store as anchored positions (offsets from each control's UI
// anchor) plus one opacity; the level's controls and the settings screen read
// and write the same keys, so both must lay the controls out under the same
// anchors and canvas scaling.
#include <array>

#include "engine/base/Math.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace core {

// Preference keys that are not a control's position.
inline constexpr const char* kDefaultNoKey = "defaultNo";      // 0: default layout
inline constexpr const char* kSliderValueKey = "sliderValue";  // opacity
inline constexpr const char* kControllerNoKey = "controllerNo";  // 0 arrows, else joystick
inline constexpr const char* kAdNoKey = "adNo";
// The game's own key beside them: the controls' size, 1 as drawn. Written
// with the layout and read the same way.
inline constexpr const char* kControlSizeKey = "controlSize";

inline constexpr float kDefaultOpacity = 0.6f;
// The opacity slider's range: a stored value outside it is brought inside.
inline constexpr float kMinOpacity = 0.2f;
inline constexpr float kMaxOpacity = 1.0f;
// The size slider's range; hit areas grow and shrink with the images.
inline constexpr float kDefaultControlSize = 1.0f;
inline constexpr float kMinControlSize = 0.6f;
inline constexpr float kMaxControlSize = 1.6f;

struct ControlSpot {
    const char* keyX;
    const char* keyY;
    eng::Vec2 defaultPosition;
};

namespace spot {
inline constexpr ControlSpot kJump{"jumpPosX", "jumpPosY", {-160.0f, 49.6001f}};
// Sprint, spin and tornado share one spot: only one of them shows at a time.
inline constexpr ControlSpot kSprint{"sprintPosX", "sprintPosY", {-55.7998f, 149.7f}};
inline constexpr ControlSpot kSpin{"spinPosX", "spinPosY", {-55.7998f, 149.7f}};
inline constexpr ControlSpot kTornado{"tornadoPosX", "tornadoPosY", {-55.7998f, 149.7f}};
inline constexpr ControlSpot kLeftDir{"leftDirPosX", "leftDirPosY", {-47.5f, -39.4f}};
inline constexpr ControlSpot kRightDir{"rightDirPosX", "rightDirPosY", {53.3f, -39.4f}};
inline constexpr ControlSpot kDownDir{"downDirPosX", "downDirPosY", {597.9001f, 11.1f}};
inline constexpr ControlSpot kFly{"flyPosX", "flyPosY", {-261.7f, 49.6001f}};
}  // namespace spot

// The eight movable controls in the order their keys are saved.
inline constexpr std::array<ControlSpot, 8> kControlSpots = {
    spot::kJump, spot::kSprint, spot::kSpin, spot::kTornado, spot::kLeftDir, spot::kRightDir, spot::kDownDir, spot::kFly};

// The player has saved a layout ("defaultNo" is not 0).
bool usesStoredLayout();
// The control's saved position, or its default while no layout is saved or
// when its own keys are missing or not numbers.
eng::Vec2 layoutPosition(const ControlSpot& s);
// The saved opacity within the slider's range, or the default while no
// layout is saved or none is stored.
float layoutOpacity();
// The saved size within the slider's range, or the default while no layout
// is saved or none is stored.
float layoutSize();

// The anchored position of a UI object's rectangle; nothing without one.
void setAnchoredPosition(eng::GameObject* control, eng::Vec2 p);
eng::Vec2 anchoredPosition(const eng::GameObject* control);
// Replaces the alpha of an image's colour, keeping red, green and blue.
void setAlpha(eng::Image* image, float alpha);
// Draws a control at this size about its centre, its hit area with it.
void setControlSize(eng::GameObject* control, float size);

// Moves a control whose pivot lies outside the visible screen onto its edge,
// where it can be seen, pressed and dragged again (as a drag leaves it).
void keepOnScreen(eng::GameObject* control);
// Puts a control where the player's layout says (kept on the screen), at
// the layout's opacity and size.
void placeControl(eng::GameObject& control, const ControlSpot& s);

}  // namespace core

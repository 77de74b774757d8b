#include "controls/TouchOverlay.h"

#include "core/ControlLayout.h"
#include "core/Motion.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiGroup.h"

namespace {
constexpr float kFadeSeconds = 0.3f;  // from shown to gone, in real time
}

void TouchOverlay::Fields(eng::FieldList<TouchOverlay>& f) {
    f.needs<eng::UiGroup>().field("joystick", &TouchOverlay::joystick);
}

void TouchOverlay::Awake() {
    if (joystick) core::setControlSize(joystick.get(), core::layoutSize());
    // A level that starts while keys drive starts without the overlay.
    if (auto* group = gameObject()->getComponent<eng::UiGroup>()) group->alpha = keysDrive ? 0.0f : 1.0f;
}

// The keys of play: a new direction on the keys, the d-pad or the stick, or
// jump, sprint or the tornado (a controller's buttons hold those keys too).
bool TouchOverlay::heroKeysUsed() {
    using eng::Input::getAxisRaw;
    using eng::Input::getKeyDown;
    const float h = getAxisRaw("Horizontal"), v = getAxisRaw("Vertical");
    const bool moved = (h != 0 && h != lastHorizontal_) || (v != 0 && v != lastVertical_);
    lastHorizontal_ = h;
    lastVertical_ = v;
    return moved || getKeyDown(eng::Key::Space) || getKeyDown(eng::Key::LeftShift) || getKeyDown(eng::Key::F);
}

void TouchOverlay::Update() {
    const bool keys = heroKeysUsed();
    if (eng::Input::getPointerDown()) keysDrive = false;
    else if (keys) keysDrive = true;
    auto* group = gameObject()->getComponent<eng::UiGroup>();
    if (!group) return;
    const float step = eng::Time::unscaledDeltaTime() / kFadeSeconds;
    group->alpha = core::moveTowards(group->alpha, keysDrive ? 0.0f : 1.0f, step);
}

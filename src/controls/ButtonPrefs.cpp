/*
 * Keeps the control layout on the settings screen in step with the stored preferences. Start fills
 * the controls, sliders and controller choice from storage or from the defaults, and Update
 * redraws everything that depends on them each frame. Edits stay on screen until Save copies them
 * into the position members and writes them out as one batch. The static saved flag, which
 * ButtonPositions also clears, decides whether Back leaves at once or raises the warning, whose
 * answers act after a short wait.
 */
#include "controls/ButtonPrefs.h"

#include <cmath>
#include <string>

#include "core/ControlLayout.h"
#include "core/ObjectSwitches.h"
#include "engine/anim/Animator.h"
#include "engine/app/AppShell.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr float kMessageSeconds = 1.0f;  // the saved message, and the warning's answers
constexpr const char* kTitleScene = "MainScreen";
constexpr const char* kArrowKeysText = "ARROW KEYS";
constexpr const char* kJoystickText = "JOYSTICK";
constexpr const char* kPrivacyUrlSetting = "privacyUrl";  // the address lives in the app's settings

}  // namespace

void ButtonPrefs::Fields(eng::FieldList<ButtonPrefs>& f) {
    f.field("jumpButton", &ButtonPrefs::jumpButton)
        .field("sprintButton", &ButtonPrefs::sprintButton)
        .field("spinButton", &ButtonPrefs::spinButton)
        .field("tornadoButton", &ButtonPrefs::tornadoButton)
        .field("leftDir", &ButtonPrefs::leftDir)
        .field("rightDir", &ButtonPrefs::rightDir)
        .field("downDir", &ButtonPrefs::downDir)
        .field("flyButton", &ButtonPrefs::flyButton)
        .field("buttons", &ButtonPrefs::buttons)
        .field("savedText", &ButtonPrefs::savedText)
        .field("warning", &ButtonPrefs::warning)
        .field("yes", &ButtonPrefs::yes)
        .field("no", &ButtonPrefs::no)
        .field("privacy", &ButtonPrefs::privacy)
        .field("slider", &ButtonPrefs::slider)
        .field("sliderText", &ButtonPrefs::sliderText)
        .field("sizeSlider", &ButtonPrefs::sizeSlider)
        .field("sizeText", &ButtonPrefs::sizeText)
        .field("controllerText", &ButtonPrefs::controllerText)
        .field("leftArrow", &ButtonPrefs::leftArrow)
        .field("rightArrow", &ButtonPrefs::rightArrow)
        .handler("Save", &ButtonPrefs::Save)
        .handler("Reset", &ButtonPrefs::Reset)
        .handler("Back", &ButtonPrefs::Back)
        .handler("Left", &ButtonPrefs::Left)
        .handler("Right", &ButtonPrefs::Right)
        .handler("Yes", &ButtonPrefs::Yes)
        .handler("No", &ButtonPrefs::No)
        .handler("Privacy", &ButtonPrefs::Privacy)
        .handler("YesAd", &ButtonPrefs::YesAd)
        .handler("NoAd", &ButtonPrefs::NoAd)
        .handler("ShowPolicy", &ButtonPrefs::ShowPolicy);
}

// Returns pointers to the members, so callers work on the references themselves. Index i must mean
// the same control here, in positions() and in core::kControlSpots; changing the order in one
// place alone would store a control under another's keys.
std::array<eng::Ref<eng::RectTransform>*, 8> ButtonPrefs::controls() {
    return {&jumpButton, &sprintButton, &spinButton, &tornadoButton, &leftDir, &rightDir, &downDir, &flyButton};
}

// Pairs of pointers, so that Save can write through them into the members.
std::array<std::pair<float*, float*>, 8> ButtonPrefs::positions() {
    return {{{&jumpPosX, &jumpPosY},
             {&sprintPosX, &sprintPosY},
             {&spinPosX, &spinPosY},
             {&tornadoPosX, &tornadoPosY},
             {&leftDirPosX, &leftDirPosY},
             {&rightDirPosX, &rightDirPosY},
             {&downDirPosX, &downDirPosY},
             {&flyPosX, &flyPosY}}};
}

float ButtonPrefs::sliderValue() const { return slider ? slider->value : 0.0f; }

void ButtonPrefs::setSlider(float value) {
    if (slider) slider->setValue(value);
}

// Without a slider this gives the default size rather than 0, because Update applies the result to
// the buttons every frame.
float ButtonPrefs::sizeValue() const { return sizeSlider ? sizeSlider->value : core::kDefaultControlSize; }

void ButtonPrefs::setSize(float value) {
    if (sizeSlider) sizeSlider->setValue(value);
}

// Changes only what is on screen; the stored layout stays until Save.
void ButtonPrefs::useDefaultLayout() {
    auto rects = controls();
    for (size_t i = 0; i < rects.size(); ++i)
        if (*rects[i]) (*rects[i])->anchoredPosition = core::kControlSpots[i].defaultPosition;
    setSlider(core::kDefaultOpacity);
    setSize(core::kDefaultControlSize);
    controllerNo = 0;
}

void ButtonPrefs::Start() {
    // The flag is static and outlives this object, so a value left from an earlier visit has to be
    // replaced.
    saved = true;
    core::setShown(savedText.get(), false);
    core::setShown(warning.get(), false);
    core::setAnimatorOn(yes.get(), false);
    core::setAnimatorOn(no.get(), false);

    if (core::usesStoredLayout()) {
        auto rects = controls();
        for (size_t i = 0; i < rects.size(); ++i)
            if (*rects[i]) {
                (*rects[i])->anchoredPosition = core::layoutPosition(core::kControlSpots[i]);
                core::keepOnScreen((*rects[i])->gameObject());
            }
        setSlider(core::layoutOpacity());
        setSize(core::layoutSize());
        controllerNo = eng::Preferences::getInt(core::kControllerNoKey);
    } else {
        useDefaultLayout();
    }
    // Read back from the sliders after either branch has set them, so Back compares like with like
    // even if a slider adjusted the value it was given.
    sliderStartValue = sliderValue();
    sizeStartValue = sizeValue();
    core::setShown(privacy.get(), false);
}

void ButtonPrefs::Update() {
    const float value = sliderValue();
    // Rounds to the nearest whole percent: 0.456 becomes 45.6 and shows as 46%.
    if (sliderText) sliderText->text = std::to_string(std::lround(value * 100.0f)) + "%";
    const float size = sizeValue();
    if (sizeText) sizeText->text = std::to_string(std::lround(size * 100.0f)) + "%";
    // The sliders have no handlers here; polling them each frame is what makes the buttons follow.
    for (auto& image : buttons) {
        core::setAlpha(image.get(), value);
        if (image) core::setControlSize(image->gameObject(), size);
    }

    // Only the arrow that leads to the other choice is enabled: with controllerNo 1 the left arrow
    // works, since Left sets 0, and the right one is off.
    const bool joystick = controllerNo != 0;
    if (controllerText) controllerText->text = joystick ? kJoystickText : kArrowKeysText;
    if (leftArrow) leftArrow->interactable = joystick;
    if (rightArrow) rightArrow->interactable = !joystick;

    // A way back to a first start, for testing on a device.
    if (eng::Input::getKeyDown(eng::Key::R)) eng::Preferences::deleteAll();
}

// The order matters: positions go from the screen into the members first, because the batch below
// writes the members and not the controls.
void ButtonPrefs::Save() {
    auto rects = controls();
    auto fields = positions();
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!*rects[i]) continue;
        *fields[i].first = (*rects[i])->anchoredPosition.x;
        *fields[i].second = (*rects[i])->anchoredPosition.y;
    }
    defaultNo = 1;
    {
        // All or nothing: "defaultNo" without the positions after it would
        // put every control at its anchor, invisible.
        eng::Preferences::Batch layout;
        eng::Preferences::setInt(core::kDefaultNoKey, defaultNo);
        for (size_t i = 0; i < fields.size(); ++i) {
            eng::Preferences::setFloat(core::kControlSpots[i].keyX, *fields[i].first);
            eng::Preferences::setFloat(core::kControlSpots[i].keyY, *fields[i].second);
        }
        eng::Preferences::setFloat(core::kSliderValueKey, sliderValue());
        eng::Preferences::setInt(core::kControllerNoKey, controllerNo);
        eng::Preferences::setFloat(core::kControlSizeKey, sizeValue());
    }

    // A second save restarts the message rather than cutting it short.
    stopSequence("SaveText");
    startSequence("SaveText", SaveText());
    // The values just stored become the new baseline; without this, Back would still see a moved
    // slider as unsaved.
    sliderStartValue = sliderValue();
    sizeStartValue = sizeValue();
    saved = true;
}

eng::Sequence ButtonPrefs::SaveText() {
    core::setShown(savedText.get(), true);
    co_await eng::Wait(kMessageSeconds);
    core::setShown(savedText.get(), false);
}

// The defaults are shown but not stored, so leaving now raises the warning, even if they match
// what is stored.
void ButtonPrefs::Reset() {
    useDefaultLayout();
    saved = false;
}

void ButtonPrefs::Left() {
    controllerNo = 0;
    saved = false;
}

void ButtonPrefs::Right() {
    controllerNo = 1;
    saved = false;
}

void ButtonPrefs::Back() {
    // Drags, Reset and the controller choice clear the flag themselves, but the sliders do not, so
    // they are compared here. An opacity that started at 0.8 and now reads 0.5 brings up the
    // warning. Once cleared, the flag stays false until a save, even if the slider is put back.
    if (sliderValue() != sliderStartValue || sizeValue() != sizeStartValue) saved = false;
    if (saved)
        eng::loadScene(kTitleScene);
    else
        core::setShown(warning.get(), true);
}

// Leaves without saving: neither this nor YesDelay writes to the preferences. The wait gives the
// button's animator time to run before the scene changes.
void ButtonPrefs::Yes() {
    core::setAnimatorOn(yes.get(), true);
    startSequence("YesDelay", YesDelay());
}

eng::Sequence ButtonPrefs::YesDelay() {
    co_await eng::Wait(kMessageSeconds);
    eng::loadScene(kTitleScene);
    core::setAnimatorOn(yes.get(), false);
}

void ButtonPrefs::No() {
    core::setAnimatorOn(no.get(), true);
    startSequence("NoDelay", NoDelay());
}

// The warning stays up while the answer animates, then goes. The saved flag is untouched, so the
// next Back warns again unless Save comes first.
eng::Sequence ButtonPrefs::NoDelay() {
    co_await eng::Wait(kMessageSeconds);
    core::setShown(warning.get(), false);
    core::setAnimatorOn(no.get(), false);
}

void ButtonPrefs::Privacy() { core::setShown(privacy.get(), true); }

// Both answers are stored at once, apart from the layout: they need no Save and leave the saved
// flag alone. This one stores 0, NoAd stores 1.
void ButtonPrefs::YesAd() {
    eng::Preferences::setInt(core::kAdNoKey, 0);
    core::setShown(privacy.get(), false);
}

void ButtonPrefs::NoAd() {
    eng::Preferences::setInt(core::kAdNoKey, 1);
    core::setShown(privacy.get(), false);
}

void ButtonPrefs::ShowPolicy() { eng::AppShell::openSettingUrl(kPrivacyUrlSetting); }

/*
 * Plays the intro as six typed lines with picture changes between them. A typing sequence writes
 * its progress into currentText, and Update compares that with the end state of each line to
 * decide what starts next, so the text drives the whole order. Fades run beside the typing as
 * sequences of their own. After the last line, or on a skip, the screen fades and the next scene
 * loads.
 */
#include "flow/IntroManager.h"

#include "core/ObjectSwitches.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Engine.h"
#include "flow/TypeText.h"

namespace {
constexpr float kLineDelay = 1.0f;
constexpr float kTypingWait = 0.05f;
constexpr float kFirstFadeWait = 0.5f;
constexpr float kFadeWait = 0.2f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kLastLineHeld = 2.0f;
constexpr float kClosingFade = 1.0f;
constexpr const char* kFading = "fading";
constexpr const char* kPlayedKey = "introPlayed";
constexpr const char* kNextScene = "Companion";

void setFading(eng::GameObject* g, bool on) {
    if (eng::Animator* a = core::animatorOf(g)) a->setBool(kFading, on);
}
}  // namespace

void IntroManager::Fields(eng::FieldList<IntroManager>& f) {
    f.field("textField", &IntroManager::textField)
        .field("button", &IntroManager::button)
        .field("fade", &IntroManager::fade)
        .field("image2", &IntroManager::image2)
        .field("image3", &IntroManager::image3)
        .field("image4", &IntroManager::image4)
        .field("bigFade", &IntroManager::bigFade)
        .handler("Skip", &IntroManager::Skip);
}

void IntroManager::Awake() {
    showText("ShowText1", fullText);
    core::setShown(image2.get(), false);
    core::setShown(image3.get(), false);
    core::setShown(image4.get(), false);
    introNo = 1;
    // Stored at the start, so an intro that is skipped counts as played too.
    eng::Preferences::setInt(kPlayedKey, introNo);
}

// Hands the sequence the address of currentText, the member that Update watches, so one line
// should be typing at a time.
void IntroManager::showText(const char* name, const std::string& full) {
    startSequence(name, flow::TypeText(textField, full, kTypingWait, &currentText, kLineDelay));
}

void IntroManager::fadeTo(const char* name, float firstWait, eng::GameObject* picture, bool shown) {
    startSequence(name, Fade(firstWait, picture, shown));
}

void IntroManager::Update() {
    // Skip stops the sequences but not Update; without this check a line that had just been
    // completed would start the next one during the closing fade.
    if (skipped_) return;
    // A line is complete: clear the record and start what comes next.
    auto done = [this](const std::string& full) {
        if (currentText != flow::lastPrefix(full)) return false;
        // Cleared at once, so the same line is not found complete again on the next frame and its
        // successor started twice.
        currentText.clear();
        return true;
    };
    if (done(fullText)) {
        showText("ShowText2", fullText2);
    } else if (done(fullText2)) {
        fadeTo("Fade1", kFirstFadeWait, image2.get(), true);
        showText("ShowText3", fullText3);
    } else if (done(fullText3)) {
        fadeTo("Fade2", kFadeWait, image3.get(), true);
        showText("ShowText4", fullText4);
    } else if (done(fullText4)) {
        // Takes image3 away again, while image2, shown after the second line, stays on.
        fadeTo("Fade3", kFadeWait, image3.get(), false);
        showText("ShowText5", fullText5);
    } else if (done(fullText5)) {
        fadeTo("Fade4", kFadeWait, image4.get(), true);
        showText("ShowText6", fullText6);
    } else if (done(fullText6)) {
        startSequence("LoadLevel", LoadLevel());
    }
}

// The picture changes one second after the fade is switched on, just before it is switched off.
// With a first wait of 0.5 s the change comes at 1.5 s, and with 0.2 s at 1.2 s.
eng::Sequence IntroManager::Fade(float firstWait, eng::Ref<eng::GameObject> picture, bool shown) {
    co_await eng::Wait(firstWait);
    setFading(fade.get(), true);
    co_await eng::Wait(kFadeSeconds);
    core::setShown(picture.get(), shown);
    setFading(fade.get(), false);
}

// The last line is held for two seconds and the fade takes one, so the scene loads after three.
eng::Sequence IntroManager::LoadLevel() {
    co_await eng::Wait(kLastLineHeld);
    core::setShown(button.get(), false);
    setFading(bigFade.get(), true);
    co_await eng::Wait(kClosingFade);
    eng::loadScene(kNextScene);
}

void IntroManager::Skip() {
    skipped_ = true;
    // Must come before the new sequence starts, or it would stop that one as well. It also ends a
    // LoadLevel already waiting, so the scene is loaded from one place.
    stopAllSequences();
    startSequence("SkipIntro", SkipIntro());
}

// The same closing as LoadLevel without the two-second hold, so the scene loads one second after
// the skip.
eng::Sequence IntroManager::SkipIntro() {
    core::setShown(button.get(), false);
    setFading(bigFade.get(), true);
    co_await eng::Wait(kClosingFade);
    eng::loadScene(kNextScene);
}

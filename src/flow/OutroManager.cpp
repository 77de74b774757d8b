/*
 * Plays the ending as a chain of timed sequences that meet in currentText. Awake() hides what
 * comes later and starts the first line. The typing sequences are given currentText to record
 * their progress, and Update() polls it every frame to notice a finished line and start the next
 * step. The waits, covers and picture are handled inside the sequences, so Update() decides only
 * the order.
 */
#include "flow/OutroManager.h"

#include "core/ObjectSwitches.h"
#include "engine/runtime/Engine.h"
#include "flow/TypeText.h"

namespace {
constexpr float kTypingWait = 0.05f;
constexpr float kEndTypingWait = 0.5f;
constexpr float kFirstLineDelay = 1.0f;
constexpr float kLineHeld = 2.0f;
constexpr float kCurtainToCover = 1.0f;  // the closing picture comes in behind a cover
constexpr float kCoverToPicture = 0.2f;
constexpr float kPictureCovered = 1.0f;
constexpr float kBeforeLastLine = 1.0f;
constexpr float kFinalFade = 1.5f;
constexpr float kCoverLifetime = 0.3f;  // a cover is removed once it has faded
constexpr float kFirstLineSpacing = 2;
constexpr float kLineSpacing = 1;
constexpr const char* kFadeTrigger = "fade";
constexpr const char* kNextScene = "MainScreen";
}  // namespace

void OutroManager::Fields(eng::FieldList<OutroManager>& f) {
    f.field("textField", &OutroManager::textField)
        .field("textField2", &OutroManager::textField2)
        .field("fadeScreen1", &OutroManager::fadeScreen1)
        .field("fadeScreen2", &OutroManager::fadeScreen2)
        .field("fadeScreen3", &OutroManager::fadeScreen3)
        .field("fadeScreen4", &OutroManager::fadeScreen4)
        .field("fadeAll1", &OutroManager::fadeAll1)
        .field("fadeAll2", &OutroManager::fadeAll2)
        .field("endImage", &OutroManager::endImage);
}

void OutroManager::Awake() {
    // Hidden at the start because ShowText3() and EndFade() bring these four in by showing them.
    core::setShown(endImage.get(), false);
    core::setShown(fadeScreen4.get(), false);
    core::setShown(fadeAll1.get(), false);
    core::setShown(fadeAll2.get(), false);
    setLineSpacing(kFirstLineSpacing);
    startSequence("ShowText1", ShowText1());
}

void OutroManager::setLineSpacing(float spacing) {
    if (textField) textField->lineSpacing = spacing;
}

// Sets off the cover's fade and has it destroyed 0.3 seconds later, so the animation has time to
// run. A missing cover is skipped, and one without an animator is still removed.
void OutroManager::fadeAway(eng::GameObject* cover) {
    if (!cover) return;
    if (eng::Animator* a = core::animatorOf(cover)) a->setTrigger(kFadeTrigger);
    eng::destroy(cover, kCoverLifetime);
}

void OutroManager::Update() {
    auto done = [this](const std::string& full) {
        if (currentText != flow::lastPrefix(full)) return false;
        // Cleared on the match, or the next frame would match again and start the same step twice.
        currentText.clear();
        return true;
    };
    if (done(fullText)) startSequence("ShowText2", ShowText2());
    else if (done(fullText2)) startSequence("ShowText3", ShowText3());
    else if (done(fullText3)) startSequence("EndFade", EndFade());
}

// Each line's typing goes on under the name of the sequence that began it.
eng::Sequence OutroManager::ShowText1() {
    co_await eng::Wait(kFirstLineDelay);
    fadeAway(fadeScreen1.get());
    startSequence("ShowText1", flow::TypeText(textField, fullText, kTypingWait, &currentText));
}

eng::Sequence OutroManager::ShowText2() {
    co_await eng::Wait(kLineHeld);
    fadeAway(fadeScreen2.get());
    fadeAway(fadeScreen3.get());
    // Changed after the hold, so the first line keeps its wider spacing while it is being read.
    setLineSpacing(kLineSpacing);
    startSequence("ShowText2", flow::TypeText(textField, fullText2, kTypingWait, &currentText));
}

eng::Sequence OutroManager::ShowText3() {
    // Counted from here, fadeAll1 shows at 2.0 s, fadeScreen4 at 3.0, the picture at 3.2 behind
    // that cover, and the cover starts to fade at 4.2.
    co_await eng::Wait(kLineHeld);
    core::setShown(fadeAll1.get(), true);
    co_await eng::Wait(kCurtainToCover);
    core::setShown(fadeScreen4.get(), true);
    co_await eng::Wait(kCoverToPicture);
    core::setShown(endImage.get(), true);
    co_await eng::Wait(kPictureCovered);
    fadeAway(fadeScreen4.get());
    startSequence("ShowText3", flow::TypeText(textField2, fullText3, kEndTypingWait, &currentText, kBeforeLastLine));
}

eng::Sequence OutroManager::EndFade() {
    co_await eng::Wait(kLineHeld);
    core::setShown(fadeAll2.get(), true);
    co_await eng::Wait(kFinalFade);
    eng::loadScene(kNextScene);
}

/*
 * Plays a level's opening as a timed sequence started by Awake, while Update copies the shared
 * Controller2D counters into the labels. The opening lasts two seconds: 0.5 before the sign, 1
 * with it, and 0.5 for the entrance to leave.
 */
#include "flow/SceneEntry.h"

#include <string>

#include "core/ObjectSwitches.h"
#include "heroes/Controller2D.h"

namespace {
constexpr float kBeforeSign = 0.5f;
constexpr float kSignShown = 1.0f;
constexpr float kEntranceLeaves = 0.5f;
constexpr int kAnimatedParts = 2;
}  // namespace

void SceneEntry::Fields(eng::FieldList<SceneEntry>& f) {
    f.field("enterance", &SceneEntry::enterance)
        .field("getReady", &SceneEntry::getReady)
        .field("carrotText", &SceneEntry::carrotText)
        .field("lifeText", &SceneEntry::lifeText);
}

void SceneEntry::animateEntrance(bool on) {
    for (int i = 0; i < kAnimatedParts; ++i) core::setAnimatorOn(core::childOf(enterance.get(), i), on);
}

void SceneEntry::Awake() {
    core::setShown(enterance.get(), true);
    core::setShown(getReady.get(), false);
    // The entrance is shown but held still until StartLevel has taken the sign away.
    animateEntrance(false);
    startSequence("StartLevel", StartLevel());
}

eng::Sequence SceneEntry::StartLevel() {
    co_await eng::Wait(kBeforeSign);
    core::setShown(getReady.get(), true);
    co_await eng::Wait(kSignShown);
    core::setShown(getReady.get(), false);
    animateEntrance(true);
    co_await eng::Wait(kEntranceLeaves);
    core::setShown(enterance.get(), false);
}

void SceneEntry::Update() {
    // Read afresh each frame, so whoever changes the counter need not know the label.
    if (carrotText) carrotText->text = std::to_string(Controller2D::carrotCount);
    if (lifeText) lifeText->text = std::to_string(Controller2D::lifeCount);
}

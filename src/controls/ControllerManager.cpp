/*
 * Decides every frame which parts of the level overlay are visible. Update first checks whether
 * play is going on and hides the whole set if not; otherwise it shows the chosen controller, the
 * jump button and the bars, and leaves the ability buttons to showInWater or showOnLand. It keeps
 * no state of its own: the answers come from the preferences, the hero classes and the pause and
 * level flags.
 */
#include "controls/ControllerManager.h"

#include "core/ControlLayout.h"
#include "core/ObjectSwitches.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Engine.h"
#include "flow/Exit.h"
#include "flow/PausePlay.h"
#include "heroes/Heroes.h"

namespace {

// Compared with == below, so a reserve of 2.99 does not count as full.
constexpr float kFullReserve = 3.0f;

bool exists(const char* name) { return eng::find(name) != nullptr; }

bool playing() { return !heroes::anyHeroDead() && !Exit::levelCleared && !PausePlay::paused; }

}  // namespace

void ControllerManager::Fields(eng::FieldList<ControllerManager>& f) {
    f.field("joystick", &ControllerManager::joystick)
        .field("arrowKeys", &ControllerManager::arrowKeys)
        .field("jumpButton", &ControllerManager::jumpButton)
        .field("sprintButton", &ControllerManager::sprintButton)
        .field("spinButton", &ControllerManager::spinButton)
        .field("flyButton", &ControllerManager::flyButton)
        .field("tornadoButton", &ControllerManager::tornadoButton)
        .field("powerBar", &ControllerManager::powerBar)
        .field("healthBar", &ControllerManager::healthBar)
        .field("carrotBar", &ControllerManager::carrotBar);
}

void ControllerManager::Start() { showChosenController(); }

// Any stored number other than 0 selects the joystick, and exactly one of the two is shown.
void ControllerManager::showChosenController() {
    const bool useJoystick = eng::Preferences::getInt(core::kControllerNoKey) != 0;
    core::setShown(joystick.get(), useJoystick);
    core::setShown(arrowKeys.get(), !useJoystick);
}

void ControllerManager::Update() {
    if (!playing()) {
        for (auto* obj : {&flyButton, &powerBar, &arrowKeys, &joystick, &jumpButton, &spinButton, &sprintButton,
                          &tornadoButton, &healthBar, &carrotBar})
            core::setShown(obj->get(), false);
        return;
    }
    // Read every frame, so a change made elsewhere shows at once.
    showChosenController();
    core::setShown(jumpButton.get(), true);
    if (heroes::anyHeroInWater())
        showInWater();
    else
        showOnLand();
    core::setShown(healthBar.get(), true);
    core::setShown(carrotBar.get(), true);
}

// Sprint and spin exclude each other: sprint shows only while no Whirlan exists, spin only while
// one does and its reserve is full.
void ControllerManager::showOnLand() {
    const bool whirlan = exists("Whirlan");
    core::setShown(sprintButton.get(), !whirlan);
    core::setShown(spinButton.get(), whirlan && Whirlan::spinDuration == kFullReserve);

    if (!exists("Quadle")) {
        // For a Quadle, a reserve falling from 3 to 1.4 leaves the button up and 0 hides it;
        // climbing back through 1.4 it stays hidden until 3.
        core::setShown(flyButton.get(), false);
    } else if (Quadle::flyDuration == kFullReserve) {
        core::setShown(flyButton.get(), true);
    } else if (Quadle::flyDuration <= 0) {
        // Between empty and full the button keeps its state: it stays up for
        // the whole flight and comes back only with a full reserve.
        core::setShown(flyButton.get(), false);
    }

    core::setShown(powerBar.get(), whirlan || exists("Quadle"));
    core::setShown(tornadoButton.get(), false);
}

void ControllerManager::showInWater() {
    core::setShown(flyButton.get(), false);
    core::setShown(spinButton.get(), false);
    core::setShown(sprintButton.get(), false);
    // The first hero in the list that exists in the scene decides, and the break keeps later
    // entries from overriding it. The button is hidden while that hero's tornadoCreated is set.
    for (auto& hero : heroes::heroStates()) {
        if (!exists(hero.name)) continue;
        core::setShown(tornadoButton.get(), !hero.state->tornadoCreated);
        break;
    }
}

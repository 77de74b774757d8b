#include "flow/PausePlay.h"

#include "core/ObjectSwitches.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "flow/Exit.h"
#include "heroes/Heroes.h"

void PausePlay::Fields(eng::FieldList<PausePlay>& f) {
    f.field("pauseScreen", &PausePlay::pauseScreen)
        .handler("Pause", &PausePlay::Pause)
        .handler("Resume", &PausePlay::Resume)
        .handler("MainMenu", &PausePlay::MainMenu);
}

void PausePlay::Awake() {
    paused = false;
    core::setShown(pauseScreen.get(), false);
}

void PausePlay::Pause() { paused = true; }
void PausePlay::Resume() { paused = false; }
void PausePlay::MainMenu() { eng::loadScene("MainScreen"); }

bool PausePlay::pausable() const { return !Exit::levelCleared && !heroes::anyHeroDead() && !paused; }

void PausePlay::Update() {
    // Away from the game (another window, the phone's home button) is as the
    // pause button: the panel is there on return.
    if (eng::Input::focusLost() && pausable()) Pause();
    core::setShown(pauseScreen.get(), paused);
    // Every frame, so no other time scale survives in a level.
    eng::Time::setTimeScale(paused ? 0.0f : 1.0f);
    eng::audio::setPaused(paused);
    if (auto* button = gameObject()->getComponent<eng::Button>())
        button->interactable = pausable();
}

/*
 * Runs the title screen as a chain of timed sequences started by button handlers. Awake puts the
 * scene in its starting look and makes sure there is a save holder; a tap then brings in the title
 * parts and the main buttons, which ignore presses until the last one is shown. Each accepted
 * press plays a click and an animation, and a sequence acts after a delay. New game goes through a
 * warning if Continue is on offer, and the holder replaces the record only once the way is clear.
 */
#include "flow/Entry.h"

#include "core/ObjectSwitches.h"
#include "engine/app/AppShell.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Time.h"
#include "engine/runtime/Engine.h"
#include "flow/PausePlay.h"
#include "flow/SaveData.h"
#include "heroes/Heroes.h"

namespace {
// These four are positions in mainButtons, so the list set in the scene must keep the same order.
constexpr int kContinue = 0;
constexpr int kNewGame = 1;
constexpr int kSettings = 2;
constexpr int kExit = 3;
constexpr int kMainButtons = 4;

constexpr float kPromptSpeed = 1;
constexpr float kPromptTappedSpeed = 4;
constexpr float kPressDelay = 1.0f;   // a pressed button's animation plays
constexpr float kTitleStep = 0.5f;    // between the title's parts
constexpr float kButtonStep = 0.2f;   // between the buttons coming in
constexpr float kFadeSeconds = 0.5f;

constexpr const char* kStoreUrlSetting = "storeUrl";
}  // namespace

void Entry::Fields(eng::FieldList<Entry>& f) {
    f.field("tapToStart", &Entry::tapToStart)
        .field("vexlings", &Entry::vexlings)
        .field("bunnies", &Entry::bunnies)
        .field("batman", &Entry::batman)
        .field("fadeScreen", &Entry::fadeScreen)
        .field("warning", &Entry::warning)
        .field("warningYes", &Entry::warningYes)
        .field("warningNo", &Entry::warningNo)
        .field("mainButtons", &Entry::mainButtons)
        .field("clickClip", &Entry::clickClip)
        .field("save", &Entry::save)
        .handler("TapToStart", &Entry::TapToStart)
        .handler("Continue", &Entry::Continue)
        .handler("NewGame", &Entry::NewGame)
        .handler("Settings", &Entry::Settings)
        .handler("Exit", &Entry::Exit)
        .handler("WarningYes", &Entry::WarningYes)
        .handler("WarningNo", &Entry::WarningNo)
        .handler("OpenLink", &Entry::OpenLink);
}

// Gives null for an index outside the list, as when the scene sets fewer than four buttons.
eng::GameObject* Entry::mainButton(int index) const {
    return index >= 0 && index < static_cast<int>(mainButtons.size()) ? mainButtons[index].get() : nullptr;
}

void Entry::Awake() {
    for (auto& h : heroes::heroStates()) h.state->isDead = false;
    PausePlay::paused = false;
    eng::Time::setTimeScale(1);
    eng::audio::setPaused(false);

    enableButtons = false;
    core::setShown(batman.get(), true);
    core::setShown(tapToStart.get(), true);
    core::setShown(fadeScreen.get(), false);
    core::setAnimatorOn(vexlings.get(), false);
    core::setAnimatorOn(bunnies.get(), false);
    if (eng::Animator* prompt = core::animatorOf(core::childOf(tapToStart.get(), 0))) prompt->setSpeed(kPromptSpeed);

    for (int i = 0; i < kMainButtons; ++i) {
        // The animator stays off when the button is later shown; press switches it on, so the
        // animation belongs to the press and not to the entrance.
        core::setShown(mainButton(i), false);
        core::setAnimatorOn(mainButton(i), false);
    }
    core::setShown(warning.get(), false);
    core::setAnimatorOn(warningYes.get(), false);
    core::setAnimatorOn(warningNo.get(), false);

    // The record is read once the buttons come in; the holder writes a fresh
    // file now if there is none.
    if (!save) save = gameObject()->getComponent<SaveManager>();
    if (!save) {
        eng::GameObject* g = gameObject()->scene()->createObject("SaveManager");
        save = g->addComponent<SaveManager>();
        gameObject()->scene()->activate(g);
    }
}

void Entry::click() {
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(clickClip);
}

void Entry::TapToStart() {
    click();
    if (eng::Animator* prompt = core::animatorOf(core::childOf(tapToStart.get(), 0)))
        prompt->setSpeed(kPromptTappedSpeed);
    startSequence("StartDelay", StartDelay());
}

// Counted from the tap, the prompt goes at 1.0 s, the second title animation starts at 1.5 s,
// Continue may appear at 2.0 s, and New game, Settings and Exit follow at 2.2, 2.4 and 2.6 s.
eng::Sequence Entry::StartDelay() {
    co_await eng::Wait(kPressDelay);
    core::setShown(tapToStart.get(), false);
    core::setAnimatorOn(bunnies.get(), true);
    core::setShown(batman.get(), false);
    co_await eng::Wait(kTitleStep);
    core::setAnimatorOn(vexlings.get(), true);
    co_await eng::Wait(kTitleStep);
    std::optional<GameData> saved = SaveData::LoadGame();
    // A record at stage 0 or without lives cannot be continued, so the button stays hidden.
    // NewGame later reads this visibility as the sign that there is progress to lose. The waits
    // that follow are the same either way.
    if (saved && saved->stageNo != 0 && saved->lifeCount >= 1) core::setShown(mainButton(kContinue), true);
    co_await eng::Wait(kButtonStep);
    core::setShown(mainButton(kNewGame), true);
    co_await eng::Wait(kButtonStep);
    core::setShown(mainButton(kSettings), true);
    co_await eng::Wait(kButtonStep);
    core::setShown(mainButton(kExit), true);
    // Set last, so that a button already on screen does not react while the others are still
    // coming in.
    enableButtons = true;
}

bool Entry::press(int index) {
    // Checked before the click, so an early press makes no sound and starts no animation.
    if (!enableButtons) return false;
    click();
    core::setAnimatorOn(mainButton(index), true);
    return true;
}

void Entry::startNewGame() {
    // The record is replaced at once, before the delay and the fade, so the next scene finds it
    // ready.
    if (save) save->NewGame();
    startSequence("NewGameDelay", NewGameDelay());
}

void Entry::Continue() {
    if (press(kContinue)) startSequence("ContinueDelay", ContinueDelay());
}

void Entry::NewGame() {
    if (!press(kNewGame)) return;
    eng::GameObject* cont = mainButton(kContinue);
    // Continue is shown only for a playable record; with it hidden there is nothing to confirm and
    // the new game starts directly.
    if (cont && cont->activeSelf()) startSequence("WarningDelay", WarningDelay());
    else startNewGame();
}

void Entry::Settings() {
    if (press(kSettings)) startSequence("SettingsDelay", SettingsDelay());
}

void Entry::Exit() {
    if (press(kExit)) startSequence("ExitDelay", ExitDelay());
}

// The warning's two buttons do not go through press, so each plays its own click and animation
// here.
void Entry::WarningYes() {
    click();
    core::setAnimatorOn(warningYes.get(), true);
    startNewGame();
}

void Entry::WarningNo() {
    click();
    core::setAnimatorOn(warningNo.get(), true);
    startSequence("WarningNoDelay", WarningNoDelay());
}

// Passes the name of a setting, not an address; the shell looks up what to open.
void Entry::OpenLink() { eng::AppShell::openSettingUrl(kStoreUrlSetting); }

// The fade starts one second after the press and the scene loads half a second later, 1.5 s in
// all.
eng::Sequence Entry::NewGameDelay() {
    co_await eng::Wait(kPressDelay);
    core::setShown(fadeScreen.get(), true);
    co_await eng::Wait(kFadeSeconds);
    eng::loadScene("Intro");
}

eng::Sequence Entry::ContinueDelay() {
    co_await eng::Wait(kPressDelay);
    core::setShown(fadeScreen.get(), true);
    co_await eng::Wait(kFadeSeconds);
    std::optional<GameData> saved = SaveData::LoadGame();
    // The file comes first, then the holder's own value, then level 1 when neither is there. Level
    // 1 leads to Companion and level 3, for example, to SceneLoader.
    const int levelNo = saved ? saved->levelNo : save ? save->levelNo : 1;
    eng::loadScene(levelNo == 1 ? "Companion" : "SceneLoader");
}

eng::Sequence Entry::SettingsDelay() {
    co_await eng::Wait(kPressDelay);
    eng::loadScene("Settings");
}

eng::Sequence Entry::ExitDelay() {
    co_await eng::Wait(kPressDelay);
    eng::AppShell::quit();
}

eng::Sequence Entry::WarningDelay() {
    co_await eng::Wait(kPressDelay);
    // The title stays in use after a No, so the animator is switched off here for the next press
    // to switch it on afresh.
    core::setAnimatorOn(mainButton(kNewGame), false);
    core::setShown(warning.get(), true);
}

eng::Sequence Entry::WarningNoDelay() {
    co_await eng::Wait(kPressDelay);
    // Reset for the same reason: the warning can be opened again.
    core::setAnimatorOn(warningNo.get(), false);
    core::setShown(warning.get(), false);
}

#pragma once
// The title screen: tap to start, the title animation, the main buttons
// coming in one after the other, and the confirmation before a new game
// replaces a saved one. Arriving here also resets the play state, since the
// player may come from a paused or finished level.
#include <vector>

#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "flow/SaveManager.h"

class Entry : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> tapToStart;  // its first child is animated
    eng::Ref<eng::GameObject> vexlings;
    eng::Ref<eng::GameObject> bunnies;
    eng::Ref<eng::GameObject> batman;
    eng::Ref<eng::GameObject> fadeScreen;
    eng::Ref<eng::GameObject> warning;
    eng::Ref<eng::GameObject> warningYes;
    eng::Ref<eng::GameObject> warningNo;
    // 0 Continue, 1 New game, 2 Settings, 3 Exit.
    std::vector<eng::Ref<eng::GameObject>> mainButtons;
    eng::AudioClip clickClip;
    bool enableButtons = false;  // the main buttons accept presses
    // The title scene's save holder; it makes sure the save file exists
    // before the title reads it, and starts a new game when one is confirmed.
    eng::Ref<SaveManager> save;

    static void Fields(eng::FieldList<Entry>& f);

    void Awake() override;

    void TapToStart();
    void Continue();
    void NewGame();
    void Settings();
    void Exit();
    void WarningYes();
    void WarningNo();
    void OpenLink();

private:
    eng::GameObject* mainButton(int index) const;
    // A main button's press: the click and its animation; false while the
    // buttons are not in yet.
    bool press(int index);
    void click();
    void startNewGame();

    eng::Sequence StartDelay();
    eng::Sequence NewGameDelay();
    eng::Sequence ContinueDelay();
    eng::Sequence SettingsDelay();
    eng::Sequence ExitDelay();
    eng::Sequence WarningDelay();
    eng::Sequence WarningNoDelay();
};

#pragma once
// The pause button of a level and its panel. While paused, game time and
// every sound stand still. The game pauses too when its window loses the
// focus or the app goes to the background.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class PausePlay : public eng::Behaviour {
public:
    static inline bool paused = false;  // time scale 0, sound paused

    eng::Ref<eng::GameObject> pauseScreen;

    static void Fields(eng::FieldList<PausePlay>& f);

    void Awake() override;
    void Update() override;

    void Pause();
    void Resume();
    // The title screen sets time and sound going again.
    void MainMenu();

private:
    // What the pause button accepts presses for: playing, and not paused.
    bool pausable() const;
};

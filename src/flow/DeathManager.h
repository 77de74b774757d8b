#pragma once
// The end of a level, either way. After a clear the screen closes on the
// hero, the save record moves on and the next scene loads; after a death it
// closes on the dead hero, a life is taken, and the level starts again or
// the game is over. A dead hero always takes the death path.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class SaveManager;

class DeathManager : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> blackOut;  // full-screen black overlay
    eng::Ref<eng::GameObject> mask;      // the hole in it; its scale is the hole's size
    bool canGetData = false;             // the closed-screen step has not run yet

    static void Fields(eng::FieldList<DeathManager>& f);

    void Awake() override;
    void Update() override;

private:
    void deathStep();
    void clearStep();
    // Centres the hole on the hero and shrinks it; true once it is shut.
    bool closeOn(eng::GameObject* hero);
    void showOverlay();
    void stopHero();
    SaveManager* holder() const;

    eng::Sequence Restart();
    eng::Sequence Delay();
};

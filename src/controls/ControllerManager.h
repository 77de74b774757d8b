#pragma once
// Shows the parts of the level overlay that fit the moment: the joystick or
// the arrow keys as the player chose, the jump button, the one ability
// button the hero in play can use where it is, the power bar of the
// companions with a reserve, and the health and carrot bars. While the hero
// is dead, the level is cleared or the game is paused, all of it is hidden.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class ControllerManager : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> joystick;
    eng::Ref<eng::GameObject> arrowKeys;
    eng::Ref<eng::GameObject> jumpButton;
    eng::Ref<eng::GameObject> sprintButton;
    eng::Ref<eng::GameObject> spinButton;
    eng::Ref<eng::GameObject> flyButton;
    eng::Ref<eng::GameObject> tornadoButton;
    eng::Ref<eng::GameObject> powerBar;
    eng::Ref<eng::GameObject> healthBar;
    eng::Ref<eng::GameObject> carrotBar;

    static void Fields(eng::FieldList<ControllerManager>& f);

    void Start() override;
    void Update() override;

private:
    void showChosenController();
    void showOnLand();
    void showInWater();
};

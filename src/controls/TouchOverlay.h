#pragma once
// The touch controls as a whole: out of sight while the keyboard or a game
// controller drives the hero, and back at the first touch; the joystick at
// the player's control size (the buttons size themselves as they are placed).
// Sits on the overlay's root, next to its UiGroup.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class TouchOverlay : public eng::Behaviour {
public:
    // Keys or a controller drive the hero, until a touch. Class-wide, so a
    // restarted or next level keeps the overlay as the player left it.
    static inline bool keysDrive = false;

    eng::Ref<eng::GameObject> joystick;

    static void Fields(eng::FieldList<TouchOverlay>& f);

    void Awake() override;
    void Update() override;

private:
    bool heroKeysUsed();

    float lastHorizontal_ = 0, lastVertical_ = 0;
};

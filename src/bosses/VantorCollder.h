#pragma once
// Keeps the final fight's four walls on the left and right edges of the
// screen: two that stop the hero, two that stop what the fight throws.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class VantorCollder : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> leftCol;        // the hero's left wall
    eng::Ref<eng::GameObject> rightCol;       // the hero's right wall
    eng::Ref<eng::GameObject> enemyLeftCol;   // the enemies' left wall
    eng::Ref<eng::GameObject> enemyRightCol;  // the enemies' right wall

    static void Fields(eng::FieldList<VantorCollder>& f);

    void Update() override;
};

#pragma once
// A balloon: a hero landing on it pops it (the hero's controller sets its
// "pop"), and the popped balloon lets go of what it carries.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Baloon : public eng::Behaviour {
public:
    eng::Prefab ball;  // what it lets go of
    eng::AudioClip popClip;
    bool isCreated = false;

    static void Fields(eng::FieldList<Baloon>& f);

    void Awake() override;
    void Update() override;
};

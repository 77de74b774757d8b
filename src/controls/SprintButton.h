#pragma once
// The on-screen sprint toggle: each press flips sprint mode.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class SprintButton : public eng::Behaviour {
public:
    static inline bool sprint = false;

    eng::Sprite normal, toggled;

    static void Fields(eng::FieldList<SprintButton>& f);

    void Awake() override;
    void Update() override;

    void EnterSprint();
};

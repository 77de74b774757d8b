#pragma once
// Sends a punch across the final fight every 6 s, from one side or the
// other, from the moment the fight begins until the villain is beaten.
#include <vector>

#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class PunchController : public eng::Behaviour {
public:
    static constexpr float kPunchEvery = 6;
    static constexpr int kKinds = 2;  // only the first two templates are used

    std::vector<eng::Prefab> punch;  // the punch templates
    bool isCreated = false;          // a punch is out and the pause runs

    static void Fields(eng::FieldList<PunchController>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Punch();
};

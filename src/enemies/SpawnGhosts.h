#pragma once
// The ghosts' tomb: keeps its ghosts away until the hero passes over it,
// then lets them all out.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class SpawnGhosts : public eng::Behaviour {
public:
    static constexpr float kSightHeight = 20;

    std::vector<eng::Ref<eng::GameObject>> ghost;
    bool playerFound = false;  // the hero is above it this frame

    static void Fields(eng::FieldList<SpawnGhosts>& f);

    void Awake() override;
    void Update() override;
};

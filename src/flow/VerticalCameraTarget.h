#pragma once
// A point that follows its target up and down only, for a camera that keeps
// its own horizontal place.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class VerticalCameraTarget : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> target;

    static void Fields(eng::FieldList<VerticalCameraTarget>& f);

    void Update() override;
};

#pragma once
// Two walls kept at the left and right edges of the screen, so the play
// area ends where the picture does, on every screen shape.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Collider63 : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> leftCol, rightCol;

    static void Fields(eng::FieldList<Collider63>& f);

    void Update() override;
};

#pragma once
// The bush the little dog hides in: keeps her hidden until a hero comes
// within 2 units, then lets her out.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class GirlDogController : public eng::Behaviour {
public:
    static constexpr float kWakeRange = 2;

    eng::Ref<eng::GameObject> obj;  // the dog

    static void Fields(eng::FieldList<GirlDogController>& f);

    void Awake() override;
    void Update() override;
};

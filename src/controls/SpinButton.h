#pragma once
// The devil's spin button.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class SpinButton : public eng::Behaviour {
public:
    static inline bool spinning = false;  // spin request

    static void Fields(eng::FieldList<SpinButton>& f);

    void Awake() override;

    void Spin();
};

#pragma once
// The money bag a cannon fires: it flies straight on for three seconds.
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class MoneyBag : public eng::Behaviour {
public:
    static constexpr float kSpeed = 3;
    static constexpr float kLifetime = 3;

    bool left = false;  // set in the template: flies to the left

    static void Fields(eng::FieldList<MoneyBag>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::Rigidbody2D> rb_;
    bool doomed_ = false;  // its removal is asked for
};

#pragma once
// A thrown bucket: flies straight at the spot where the hero stood when it
// was thrown, through anything in its way, and is gone three seconds later.
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Bucket : public eng::Behaviour {
public:
    static constexpr float kLifetime = 3;

    eng::Vec3 normalizeDir;            // unit direction of flight, fixed on creation
    eng::Ref<eng::GameObject> target;  // the hero at the moment it was thrown
    float speed = 0;                   // units per second, from the template

    static void Fields(eng::FieldList<Bucket>& f);

    void Awake() override;
    void Update() override;

private:
    bool doomed_ = false;  // its removal is asked for
};

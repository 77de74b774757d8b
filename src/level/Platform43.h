#pragma once
// A shuttle: moves by (xDir, yDir) for `delay` seconds, then back for as
// long, and so on from the first frame, whether or not anyone rides it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "heroes/PlatformController.h"

class Platform43 : public eng::Behaviour {
public:
    eng::Ref<PlatformController> controller;  // the carrier on this object
    float xDir = 0, yDir = 0;                 // velocity toward the far end, units per second
    float delay = 0;                          // seconds each way
    bool moveEnd = true;                      // heading out (true) or back

    static void Fields(eng::FieldList<Platform43>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence SetFalse();
    eng::Sequence SetTrue();
};

#pragma once
// A cannon that fires one money bag the first time the hero stands in its
// line of fire, with a short muzzle flash.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Cannon : public eng::Behaviour {
public:
    static constexpr float kRayLength = 5;
    static constexpr float kFlashTime = 0.3f;

    eng::Ref<eng::GameObject> cannonEffect;  // the muzzle flash
    eng::Prefab bag;                         // what it fires (a MoneyBag)
    float offSet = 0;                        // how far below its centre the line of fire runs
    bool left = false;                       // looks and fires to its left
    bool playerFound = false;
    bool isCrated = false;                   // it has fired
    eng::AudioClip cannonClip;

    static void Fields(eng::FieldList<Cannon>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence SetFalse();
};

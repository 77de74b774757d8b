#pragma once
// The lift: stands still until a hero touches it, then rises and stops at
// a fixed height.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "heroes/PlatformController.h"

class Platform63 : public eng::Behaviour {
public:
    static constexpr float kRiseSpeed = 1.5f;
    static constexpr float kStopHeight = 21.26f;  // world y at which every lift stops

    eng::Ref<PlatformController> controller;  // the carrier on this object
    eng::AudioClip riseClip;                  // played when a touch sets it rising

    static void Fields(eng::FieldList<Platform63>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
};

#pragma once
// Old planks that give way: once a hero touches them they fall, faster and
// faster, for the rest of the scene.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "heroes/PlatformController.h"

class FallingPlatform : public eng::Behaviour {
public:
    static constexpr float kFallAcceleration = 10;  // units per second squared, without limit

    eng::Ref<PlatformController> controller;  // the carrier on this object
    float speedY = 0;
    bool fall = false;
    eng::AudioClip fallClip;  // played as it gives way

    static void Fields(eng::FieldList<FallingPlatform>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
};

#pragma once
// A platform that sinks slowly under a hero and rises back to where it
// started once the hero has left it.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "heroes/PlatformController.h"

class PlatformTrigger : public eng::Behaviour {
public:
    static constexpr float kSinkSpeed = 0.5f;
    static constexpr float kRiseSpeed = 0.5f;

    eng::Ref<PlatformController> controller;  // the carrier on this object
    float startPosY = 0;
    bool moveUp = false;
    eng::AudioClip sinkClip;  // played as a hero's weight sets it sinking

    static void Fields(eng::FieldList<PlatformTrigger>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;
};

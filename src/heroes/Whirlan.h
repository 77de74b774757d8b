#pragma once
// The devil companion: the shared motor with the devil's row (it does not
// sprint), and a spin at double speed, fed by a gauge, during which it
// defeats enemies by touch and enemies, bosses and hazards cannot hurt it.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "heroes/HeroMotor.h"
#include "heroes/HeroState.h"

class Whirlan : public eng::Behaviour {
public:
    static inline HeroState state;
    static inline float spinDuration = 0;  // spin gauge, 0 to 3

    static constexpr float kFullGauge = 3;
    static constexpr float kDrainPerSecond = 1.5f;
    static constexpr float kRefillPerSecond = 0.5f;
    static constexpr float kSpinSpeed = 2 * HeroMotor::kRunSpeed;

    HeroMotor motor{*this, state, heroProfiles::kWhirlan};
    bool canSpin = false;   // a new spin may start: the gauge is exactly full
    bool spinning = false;
    eng::AudioClip spinClip;

    static void Fields(eng::FieldList<Whirlan>& f);

    void Awake() override;
    void Start() override { motor.Start(); }
    void Update() override { motor.Update(); }
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnTriggerEnter(eng::Collider2D& other) override { motor.OnTriggerEnter(other); }
    void OnTriggerStay(eng::Collider2D& other) override;
    void OnTriggerExit(eng::Collider2D& other) override { motor.OnTriggerExit(other); }

private:
    // The last step of the frame: start a spin, run the gauge.
    void Spin();
};

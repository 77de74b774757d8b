#pragma once
// The duck companion: the shared motor with the duck's row, and a short
// flight once airborne, fed by a gauge that empties while flying and refills
// on its own.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "heroes/HeroMotor.h"
#include "heroes/HeroState.h"

class Quadle : public eng::Behaviour {
public:
    static inline HeroState state;
    static inline bool canFly = false;     // a new flight may start: the gauge is full
    static inline bool isFlying = false;
    static inline float flyDuration = 0;   // flight gauge, 0 to 3

    static constexpr float kFullGauge = 3;
    static constexpr float kDrainPerSecond = 1.5f;
    static constexpr float kRefillPerSecond = 0.5f;
    static constexpr float kStickTakeOff = 0.5f;     // on-screen stick pushed up this far
    static constexpr float kClimbShare = 0.5f;       // climb speed: this share of the jump height per second
    static constexpr float kFlightApexTime = 2;
    static constexpr float kFlightPull = -2 * 0.25f / 0.2f;  // flight gravity per unit of jump height
    static constexpr float kFallPull = -2 * 4.0f;            // ordinary gravity per unit of jump height
    static constexpr float kFlapInterval = 1 / 3.0f;         // one wing beat of the flying frames

    HeroMotor motor{*this, state, heroProfiles::kQuadle};
    eng::AudioClip takeoffClip;
    eng::AudioClip flapClip;

    static void Fields(eng::FieldList<Quadle>& f);

    void Awake() override;
    void Start() override { motor.Start(); }
    void Update() override { motor.Update(); }
    void OnCollisionEnter(const eng::Collision& c) override { motor.OnCollisionEnter(c); }
    void OnTriggerEnter(eng::Collider2D& other) override { motor.OnTriggerEnter(other); }
    void OnTriggerStay(eng::Collider2D& other) override { motor.OnTriggerStay(other); }
    void OnTriggerExit(eng::Collider2D& other) override { motor.OnTriggerExit(other); }

private:
    // The last step of the frame: start, keep or end a flight, then feed it.
    void Fly();
    // True when letting go of F used up the reserve this frame.
    bool decideFlight();
    void takeOff();
    void endFlight();
    void play(const eng::AudioClip& clip);
    eng::Sequence Flapping();
};

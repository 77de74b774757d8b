/*
 * Hands every engine callback it overrides to one HeroMotor and adds no behaviour of its own. The
 * motor works on the static state, which other code such as heroStates() reads without having to
 * find the hero object.
 */
#pragma once
// The rabbit hero: the shared motor with the rabbit's row.
#include "engine/scene/Behaviour.h"
#include "heroes/HeroMotor.h"
#include "heroes/HeroState.h"

class Lopkin : public eng::Behaviour {
public:
    // One record for the class, not one per object, so its values carry over from a destroyed
    // rabbit to the next.
    static inline HeroState state;

    HeroMotor motor{*this, state, heroProfiles::kLopkin};

    static void Fields(eng::FieldList<Lopkin>& f) { HeroMotor::Fields(f, &Lopkin::motor); }

    void Awake() override { motor.Awake(); }
    void Start() override { motor.Start(); }
    void Update() override { motor.Update(); }
    void OnCollisionEnter(const eng::Collision& c) override { motor.OnCollisionEnter(c); }
    void OnTriggerEnter(eng::Collider2D& other) override { motor.OnTriggerEnter(other); }
    void OnTriggerStay(eng::Collider2D& other) override { motor.OnTriggerStay(other); }
    void OnTriggerExit(eng::Collider2D& other) override { motor.OnTriggerExit(other); }
};

#pragma once
// A coin thrown out of the chest in the final fight. It can be taken once
// it has flown for a moment; taken, it stands still, plays its sound and
// lets the chest throw the next one. Every coin goes when the villain is
// beaten.
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Coin : public eng::Behaviour {
public:
    static constexpr float kThrowSpeed = 1.5f;  // sideways and upwards
    static constexpr float kUntouchable = 1.5f;
    static constexpr const char* kTakenState = "CoinDeath";

    eng::Ref<eng::Rigidbody2D> rb;
    bool right = false;    // thrown to the right
    bool restart = false;  // its sound has played and the chest is free again
    eng::AudioClip coinClip;

    static void Fields(eng::FieldList<Coin>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Enable();
};

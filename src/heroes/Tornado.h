#pragma once
// The water tornado a hero sends under water: it runs straight ahead and
// throws the first water enemy it meets out of the water.
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

class Tornado : public eng::Behaviour {
public:
    // Set by the hero just before it creates a tornado: +5 or -5.
    static inline float tornadoSpeed = 0;

    static constexpr float kLifetime = 2;
    static constexpr eng::Vec2 throwForce{100, 150};  // away from the tornado, and up

    void Awake() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
};

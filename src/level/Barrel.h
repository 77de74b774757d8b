#pragma once
// A barrel the captain drops: each landing on a ledge kicks it on and up;
// after the third its feet go, and it falls through the ledges.
#include "engine/base/Math.h"
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Barrel : public eng::Behaviour {
public:
    static constexpr eng::Vec2 kBounce{100, 150};
    static constexpr int kHitsOnFeet = 3;  // the ledges it rests on before it drops through

    eng::Ref<eng::Rigidbody2D> rb;
    int collisionCount = 0;
    eng::Ref<eng::GameObject> feet;
    bool right = false;  // set in the template: with it set the bounces go towards -x
    eng::AudioClip hitClip;

    static void Fields(eng::FieldList<Barrel>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
};

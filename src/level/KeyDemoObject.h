#pragma once
// One of the small keys the key scene throws out of the hero: it flies,
// lands, lies still for a second and goes.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class KeyDemoObject : public eng::Behaviour {
public:
    static constexpr float kLieTime = 1;

    eng::Sprite airSprite, groundSprite;

    static void Fields(eng::FieldList<KeyDemoObject>& f);

    void Awake() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
};

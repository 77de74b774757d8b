#pragma once
// A key lying in a level. The hero's controller counts it on the same
// touch; the key itself only vanishes and plays its sound.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Key : public eng::Behaviour {
public:
    eng::AudioClip keyClip;

    static void Fields(eng::FieldList<Key>& f);

    void Awake() override;
    void OnTriggerEnter(eng::Collider2D& other) override;
};

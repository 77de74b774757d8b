#pragma once
// A carrot: +1 carrot and +10 score for the hero who touches it. It hides
// rather than goes, so its sound plays to the end.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Carrot : public eng::Behaviour {
public:
    static constexpr int kCarrotScore = 10;

    eng::AudioClip carrotClip;

    static void Fields(eng::FieldList<Carrot>& f);

    void OnTriggerEnter(eng::Collider2D& other) override;
};

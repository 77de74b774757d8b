#pragma once
// A carrot: +1 carrot and +10 score for the hero who touches it. It hides
// rather than goes, so its sound plays to the end.
#include "engine/Assets.h"
#include "engine/Behaviour.h"
#include "engine/Registry.h"

class Carrot : public eng::Behaviour {
public:
    static constexpr int carrotScore = 10;

    eng::AudioClip carrotClip;

    static void Fields(eng::FieldList<Carrot>& f);

    void OnTriggerEnter(eng::Collider2D& other) override;
};

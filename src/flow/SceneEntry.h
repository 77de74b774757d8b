#pragma once
// The level opening: the entrance animation and the get-ready sign, and the
// carrot and life counters of the level's overlay.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

class SceneEntry : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> enterance;  // its first two children are animated
    eng::Ref<eng::GameObject> getReady;
    eng::Ref<eng::Text> carrotText;
    eng::Ref<eng::Text> lifeText;

    static void Fields(eng::FieldList<SceneEntry>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence StartLevel();
    void animateEntrance(bool on);
};

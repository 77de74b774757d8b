#pragma once
// The locked door: its door object shows itself while the hero holds
// exactly five keys, and stays once shown.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class KeyDoor : public eng::Behaviour {
public:
    static constexpr int kKeysToOpen = 5;

    eng::Ref<eng::GameObject> door;

    static void Fields(eng::FieldList<KeyDoor>& f);

    void Awake() override;
    void Update() override;
};

#pragma once
// The button that sends a water tornado.
#include "engine/Assets.h"
#include "engine/Behaviour.h"
#include "engine/Registry.h"

class TornadoButton : public eng::Behaviour {
public:
    static inline bool sendTornado = false;

    eng::AudioClip tornadoClip;

    static void Fields(eng::FieldList<TornadoButton>& f);

    void Awake() override;

    void Tornado();
};

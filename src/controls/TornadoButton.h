/*
 * Declares a button whose sendTornado flag is class-wide: one value shared by its instances, which
 * outlives them.
 */
#pragma once
// The button that sends a water tornado.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class TornadoButton : public eng::Behaviour {
public:
    static inline bool sendTornado = false;

    eng::AudioClip tornadoClip;

    static void Fields(eng::FieldList<TornadoButton>& f);

    void Awake() override;

    void Tornado();
};

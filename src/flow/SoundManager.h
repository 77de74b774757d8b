#pragma once
// A level's music: the opening tune, then the theme; both stop when the hero
// dies (the death sound plays once) or the level is cleared.
#include "engine/audio/AudioSource.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class SoundManager : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> introSource;
    eng::Ref<eng::AudioSource> themeSource;
    eng::Ref<eng::AudioSource> clipSource;
    eng::AudioClip deadClip;
    bool canPlay = false;  // the music has not ended yet

    static void Fields(eng::FieldList<SoundManager>& f);

    void Awake() override;
    void Update() override;
};

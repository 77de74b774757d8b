#pragma once
// The sound on/off toggle: the whole game's volume at 1 or 0, and the image
// that says which.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class SoundButton : public eng::Behaviour {
public:
    eng::Sprite soundOnSprite;
    eng::Sprite soundOffSprite;
    eng::Sprite soundOnPressed;
    eng::Sprite soundOffPressed;

    static void Fields(eng::FieldList<SoundButton>& f);

    void Update() override;

    void Sound();
};

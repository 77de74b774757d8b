/*
 * Keeps a button's images in step with the listener volume and switches that volume between 0 and
 * 1. Update picks the sprite from the volume and Sound picks the volume from the sprite, so the
 * shown image is the state they share.
 */
#include "flow/SoundButton.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void SoundButton::Fields(eng::FieldList<SoundButton>& f) {
    f.needs<eng::Image>()
        .needs<eng::Button>()
        .field("soundOnSprite", &SoundButton::soundOnSprite)
        .field("soundOffSprite", &SoundButton::soundOffSprite)
        .field("soundOnPressed", &SoundButton::soundOnPressed)
        .field("soundOffPressed", &SoundButton::soundOffPressed)
        .handler("Sound", &SoundButton::Sound);
}

void SoundButton::Update() {
    const float volume = eng::audio::listenerVolume();
    const bool off = volume == 0.0f;
    if (!off && volume != 1.0f) return;  // a volume set elsewhere: leave the look
    gameObject()->getComponent<eng::Image>()->sprite = off ? soundOffSprite : soundOnSprite;
    gameObject()->getComponent<eng::Button>()->pressedSprite = off ? soundOffPressed : soundOnPressed;
}

void SoundButton::Sound() {
    auto* image = gameObject()->getComponent<eng::Image>();
    // After a volume of 0.5 set elsewhere the old image stays, and a press acts on it: the on
    // image gives 0.
    if (image->sprite == soundOffSprite) eng::audio::setListenerVolume(1);
    else if (image->sprite == soundOnSprite) eng::audio::setListenerVolume(0);
}

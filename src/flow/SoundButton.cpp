#include "flow/SoundButton.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void SoundButton::Fields(eng::FieldList<SoundButton>& f) {
    f.field("soundOnSprite", &SoundButton::soundOnSprite)
        .field("soundOffSprite", &SoundButton::soundOffSprite)
        .field("soundOnPressed", &SoundButton::soundOnPressed)
        .field("soundOffPressed", &SoundButton::soundOffPressed)
        .handler("Sound", &SoundButton::Sound);
}

void SoundButton::Update() {
    const float volume = eng::audio::listenerVolume();
    const bool off = volume == 0.0f;
    if (!off && volume != 1.0f) return;  // a volume set elsewhere: leave the look
    if (auto* image = gameObject()->getComponent<eng::Image>()) image->sprite = off ? soundOffSprite : soundOnSprite;
    if (auto* button = gameObject()->getComponent<eng::Button>()) button->pressedSprite = off ? soundOffPressed : soundOnPressed;
}

void SoundButton::Sound() {
    auto* image = gameObject()->getComponent<eng::Image>();
    if (!image) return;
    if (image->sprite == soundOffSprite) eng::audio::setListenerVolume(1);
    else if (image->sprite == soundOnSprite) eng::audio::setListenerVolume(0);
}

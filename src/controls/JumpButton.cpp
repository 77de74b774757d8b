#include "controls/JumpButton.h"

#include "core/ControlLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "heroes/Grounded.h"
#include "heroes/Heroes.h"

void JumpButton::Fields(eng::FieldList<JumpButton>& f) {
    f.needs<eng::Image>()
        .field("jumpClip", &JumpButton::jumpClip)
        .field("normal", &JumpButton::normal)
        .field("pressed", &JumpButton::pressed)
        .handler("EnterJump", &JumpButton::EnterJump)
        .handler("ExitJump", &JumpButton::ExitJump);
}

void JumpButton::Awake() {
    release();
    core::placeControl(*gameObject(), core::spot::kJump);
}

// Hidden while held (pause, death), the button hears no release: it is let
// go here, so the first press after it jumps.
void JumpButton::OnDisable() { release(); }

void JumpButton::release() {
    canJump = true;
    scaleJump = false;
    show(normal);
}

void JumpButton::show(const eng::Sprite& sprite) {
    gameObject()->getComponent<eng::Image>()->sprite = sprite;
}

void JumpButton::EnterJump() {
    if (heroes::anyHeroInWater()) return;
    show(pressed);
    if (canJump) {
        scaleJump = true;
        canJump = false;
    }
    // The sound answers every press on the ground, armed or not.
    if (heroes::playerGrounded())
        if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(jumpClip);
}

void JumpButton::ExitJump() {
    if (heroes::anyHeroInWater()) return;
    show(normal);
    scaleJump = false;
    canJump = true;
    // Variable jump height: the first hero class still rising faster than its
    // minimum jump speed drops to it.
    for (HeroState* hero : {&Lopkin::state, &Whirlan::state, &Mewsel::state, &Quadle::state}) {
        if (hero->velocity.y > hero->minJumpVelocity) {
            hero->velocity.y = hero->minJumpVelocity;
            break;
        }
    }
}

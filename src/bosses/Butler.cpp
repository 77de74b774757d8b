/*
 * Steers the butler with two flags, playerFound and move0. Once the hero is noticed he heads for
 * pos0; standing there starts Continue(), which clears move0 after 1.5 s, and with move0 off he
 * goes left until the delayed destroy removes him. The hero is looked for last in Update(), so the
 * butler sets off one frame after noticing him.
 */
#include "bosses/Butler.h"

#include "core/Enemies.h"
#include "core/ObjectSwitches.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "heroes/Lopkin.h"

void Butler::Fields(eng::FieldList<Butler>& f) {
    f.needs<eng::Animator>()
        .field("pos0", &Butler::pos0)
        .field("blackOut", &Butler::blackOut)
        .field("butler", &Butler::butler)
        .field("butler1", &Butler::butler1)
        .field("blowClip", &Butler::blowClip)
        .field("snickerClip", &Butler::snickerClip);
}

void Butler::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    if (butler1) core::setShown(butler.get(), false);
    move0 = true;
    speed = kRunSpeed;
}

// The flag goes up before the audio source is looked up, so without a source the clip still counts
// as played.
void Butler::playOnce(const eng::AudioClip& clip, bool& played) {
    if (played) return;
    played = true;
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(clip);
}

void Butler::Update() {
    // Only the rabbit's death keeps the lights on.
    if (pos0 && eng::approxEqual(transform().position(), pos0->transform().position()) && !Lopkin::state.isDead) {
        core::setShown(blackOut.get(), true);
        anim_->setBool("running", false);
        playOnce(blowClip, blown_);
        startSequence("Continue", Continue());
    } else {
        core::setShown(blackOut.get(), false);
        anim_->setBool("running", true);
    }

    if (playerFound) {
        const float step = speed * eng::Time::deltaTime();
        if (move0) {
            if (pos0) core::stepTowards(transform(), pos0->transform().position(), step);
        } else {
            if (butler1) core::setShown(butler.get(), true);
            if (!leaving_) {
                // leaving_ lets the delayed removal be asked for just once; at 2.5 units per
                // second he gets about 7.5 units away in those 3 s.
                eng::destroy(gameObject(), kGoneAfter);
                leaving_ = true;
                playOnce(snickerClip, snickered_);
            }
            core::stepTowards(transform(), transform().position() - eng::Vec3(1, 0, 0), step);
        }
    }

    if (eng::physics2d::overlapCircle(transform().position().xy(), kNoticeRange, core::playerLayer()))
        playerFound = true;
}

// Tests the spot again after the wait: if he is no longer there, move0 stays as it is.
eng::Sequence Butler::Continue() {
    co_await eng::Wait(kStandTime);
    if (pos0 && eng::approxEqual(transform().position(), pos0->transform().position())) move0 = false;
}

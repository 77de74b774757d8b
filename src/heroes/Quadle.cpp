#include "heroes/Quadle.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "heroes/FlyButton.h"
#include "heroes/PlayerManager.h"

namespace {

using eng::Key;

float stickUp() {
    eng::Joystick* j = PlayerManager::joystick.get();
    return j ? j->value().y : 0.0f;
}

}  // namespace

void Quadle::Fields(eng::FieldList<Quadle>& f) {
    HeroMotor::Fields(f, &Quadle::motor);
    f.field("takeoffClip", &Quadle::takeoffClip).field("flapClip", &Quadle::flapClip);
}

void Quadle::Awake() {
    motor.Awake();
    canFly = true;
    isFlying = false;
    flyDuration = kFullGauge;
    motor.hooks.afterWater = [this] { Fly(); };
    motor.hooks.animate = [this] {
        if (motor.anim) motor.anim->setBool("flying", isFlying);
    };
}

void Quadle::Fly() {
    const bool emptied = decideFlight();

    const float dt = eng::Time::deltaTime();
    if (isFlying) {
        // Each frame ends climbing slowly; a weak pull keeps the climb even.
        state.velocity.y = motor.maxJumpHeight * kClimbShare;
        motor.timeToJumpApex = kFlightApexTime;
        motor.gravity = motor.maxJumpHeight * kFlightPull;
        if (flyDuration > 0) flyDuration -= kDrainPerSecond * dt;  // may dip just below 0
    } else {
        motor.timeToJumpApex = HeroMotor::kJumpApexTime;
        motor.gravity = motor.maxJumpHeight * kFallPull;
        // A reserve used up this frame stays empty until the next, so the
        // overlay sees it empty and puts the fly button away.
        if (flyDuration <= kFullGauge && !emptied) flyDuration += kRefillPerSecond * dt;
    }
    if (flyDuration >= kFullGauge) {
        flyDuration = kFullGauge;
        canFly = true;
    }
}

bool Quadle::decideFlight() {
    using eng::Input::getKey;
    using eng::Input::getKeyDown;
    using eng::Input::getKeyUp;

    // On a desktop a held F is the held fly button: letting it go ends the
    // flight and uses up the reserve, as lifting the finger does.
    const bool emptied = isFlying && getKeyUp(Key::F) && !FlyButton::flying;
    if (emptied) flyDuration = 0;
    const bool held = FlyButton::flying || getKey(Key::F);

    const bool airborne = !motor.grounded();
    if (state.isDead) {
        endFlight();
    } else if (canFly && !state.inWater && airborne) {
        if (getKeyDown(Key::F) || stickUp() > kStickTakeOff || FlyButton::flying) takeOff();
    } else if (state.inWater || !airborne || flyDuration <= 0 || !held) {
        endFlight();
    }
    return emptied;
}

void Quadle::takeOff() {
    isFlying = true;
    canFly = false;
    play(takeoffClip);
    stopSequence("Flapping");
    startSequence("Flapping", Flapping());
}

void Quadle::endFlight() {
    isFlying = false;
    FlyButton::flying = false;
}

void Quadle::play(const eng::AudioClip& clip) {
    if (clip.empty()) return;
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(clip);
}

eng::Sequence Quadle::Flapping() {
    // The take-off sound is the first beats; later ones follow the wings.
    co_await eng::Wait(kFlapInterval * 2);
    while (isFlying) {
        play(flapClip);
        co_await eng::Wait(kFlapInterval);
    }
}

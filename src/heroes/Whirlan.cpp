#include "heroes/Whirlan.h"

#include "controls/SpinButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

void Whirlan::Fields(eng::FieldList<Whirlan>& f) {
    HeroMotor::Fields(f, &Whirlan::motor);
    f.field("spinClip", &Whirlan::spinClip);
}

void Whirlan::Awake() {
    motor.Awake();
    canSpin = true;
    spinning = false;
    spinDuration = kFullGauge;
    motor.hooks.afterWater = [this] { Spin(); };
    motor.hooks.animate = [this] {
        if (!motor.anim) return;
        motor.anim->setBool("spinning", spinning);
        motor.anim->setFloat("spinDuration", spinDuration);
    };
}

void Whirlan::Spin() {
    const bool asked = eng::Input::getKeyDown(eng::Key::F) || SpinButton::spinning;
    if (!state.inWater && !state.isDead && asked && canSpin) {
        motor.sliding = motor.slopeSliding = false;
        canSpin = false;
        spinning = true;
        if (auto* audio = gameObject()->getComponent<eng::AudioSource>(); audio && !spinClip.empty())
            audio->playOneShot(spinClip);
    }

    const float dt = eng::Time::deltaTime();
    const float d = spinDuration;
    if (spinning) {
        if (d > 0) {
            motor.moveSpeed = kSpinSpeed;
            spinDuration = d - kDrainPerSecond * dt;
        } else {
            // Run out: back to running speed; the button's request is used up.
            motor.moveSpeed = HeroMotor::kRunSpeed;
            SpinButton::spinning = false;
            spinning = false;
        }
    } else if (d < kFullGauge) {
        spinDuration = d + kRefillPerSecond * dt;
    } else if (d > kFullGauge) {
        spinDuration = kFullGauge;
    }
    // A rising gauge passes 3 by a little, is set back to 3 next frame, and
    // only then is full.
    if (spinDuration == kFullGauge) canSpin = true;
}

void Whirlan::OnCollisionEnter(const eng::Collision& collision) {
    eng::GameObject& other = *collision.gameObject;
    const bool side = HeroMotor::fromSide(motor.boxBottom(), HeroMotor::topOf(collision));
    if (other.compareTag("Enemy")) {
        // Defeated once, whether by a slope slide, by the spin or by both.
        if (motor.slopeSliding || spinning) {
            motor.killEnemy(other);
        } else if (side) {
            motor.die();
            HeroMotor::makeTrigger(other);
        }
    }
    if (other.compareTag("Boss") && !spinning && side) motor.die();
    if (other.compareTag("DeadlyObject") && !spinning) {
        motor.die();
        HeroMotor::makeTrigger(other);
    }
    if (other.compareTag("WaterEnemy")) motor.die();
    if (other.compareTag("Border")) motor.die();
}

void Whirlan::OnTriggerStay(eng::Collider2D& other) {
    if (!other.gameObject()->compareTag("Water")) return;
    // Water ends a spin at once and empties the gauge; the button's request
    // stays, so a new spin starts by itself once the gauge is full again.
    state.inWater = true;
    spinning = false;
    spinDuration = 0;
}

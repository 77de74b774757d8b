/*
 * Sinking and rising take different routes: contact gives the PlatformController a downward speed,
 * while the return moves the transform directly in Update. The enter and exit callbacks switch
 * between the two through moveUp.
 */
#include "level/PlatformTrigger.h"

#include "core/Motion.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"

void PlatformTrigger::Fields(eng::FieldList<PlatformTrigger>& f) {
    f.needs<PlatformController>()
        .field("controller", &PlatformTrigger::controller)
        .field("sinkClip", &PlatformTrigger::sinkClip);
}

void PlatformTrigger::Awake() {
    if (!controller) controller = gameObject()->getComponent<PlatformController>();
    moveUp = false;
    // The height to return to is read once, so the platform must already be at its resting place
    // when it awakes.
    startPosY = transform().position().y;
}

void PlatformTrigger::Update() {
    if (!moveUp) return;
    // Straight back up, not through the carrier: nobody stands on it now.
    const eng::Vec3 at = transform().position();
    const eng::Vec3 to = core::moveTowards(at, {at.x, startPosY, at.z}, kRiseSpeed * eng::Time::deltaTime());
    if (!to.exactlyEquals(at)) transform().setPosition(to);
}

void PlatformTrigger::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Player")) return;
    moveUp = false;
    if (!controller) return;
    // Zero speed means it was not yet sinking, so a further contact on the way down does not
    // replay the clip.
    if (controller->move.y == 0)
        if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(sinkClip);
    controller->move.y = -kSinkSpeed;
}

void PlatformTrigger::OnCollisionExit(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Player")) return;
    if (controller) controller->move.y = 0;
    moveUp = true;
}

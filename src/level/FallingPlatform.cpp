/*
 * The hero's first touch sets fall. From then on Update lowers speedY each frame and hands it to
 * the PlatformController as move.y; the platform's own position is not touched here.
 */
#include "level/FallingPlatform.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"

void FallingPlatform::Fields(eng::FieldList<FallingPlatform>& f) {
    f.needs<PlatformController>()
        .field("controller", &FallingPlatform::controller)
        .field("speedY", &FallingPlatform::speedY)
        .field("fallClip", &FallingPlatform::fallClip);
}

void FallingPlatform::Awake() {
    // A controller assigned through the fields wins; the one on this object is the fallback.
    if (!controller) controller = gameObject()->getComponent<PlatformController>();
    fall = false;
}

void FallingPlatform::Update() {
    if (!fall) return;
    // From a speedY of 0 this gives about -5 after half a second and -10 after a full one.
    speedY -= kFallAcceleration * eng::Time::deltaTime();
    if (controller) controller->move.y = speedY;
}

void FallingPlatform::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Player")) return;
    if (!fall)
        if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(fallClip);
    fall = true;
}

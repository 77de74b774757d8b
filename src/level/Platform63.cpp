/*
 * Drives a lift through the velocity of its PlatformController: a touch by a Player writes an
 * upward speed, and the per-frame height test writes zero at kStopHeight.
 */
#include "level/Platform63.h"

#include "engine/audio/AudioSource.h"

void Platform63::Fields(eng::FieldList<Platform63>& f) {
    f.needs<PlatformController>()
        .field("controller", &Platform63::controller)
        .field("riseClip", &Platform63::riseClip);
}

void Platform63::Awake() {
    if (!controller) controller = gameObject()->getComponent<PlatformController>();
}

void Platform63::Update() {
    if (controller && transform().position().y >= kStopHeight) controller->move = {0, 0, 0};
}

void Platform63::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Player") || !controller) return;
    // Read before the speed is overwritten, so a touch during the ride does not replay the clip.
    // At the top the speed is briefly set again, but the height test keeps it silent.
    const bool wasStill = controller->move.y == 0;
    controller->move = {0, kRiseSpeed, 0};
    if (wasStill && transform().position().y < kStopHeight)
        if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(riseClip);
}

/*
 * Copies the target's height each frame, keeping its own x and setting z to 0.
 */
#include "flow/VerticalCameraTarget.h"

void VerticalCameraTarget::Fields(eng::FieldList<VerticalCameraTarget>& f) {
    f.field("target", &VerticalCameraTarget::target);
}

void VerticalCameraTarget::Update() {
    if (!target) return;
    const eng::Vec3 own = transform().position();
    transform().setPosition({own.x, target->transform().position().y, 0});
}

#include "level/Platform43.h"

void Platform43::Fields(eng::FieldList<Platform43>& f) {
    f.needs<PlatformController>()
        .field("controller", &Platform43::controller)
        .field("xDir", &Platform43::xDir)
        .field("yDir", &Platform43::yDir)
        .field("delay", &Platform43::delay);
}

void Platform43::Awake() {
    if (!controller) controller = gameObject()->getComponent<PlatformController>();
    moveEnd = true;
}

void Platform43::Update() {
    const float s = moveEnd ? 1.0f : -1.0f;
    if (controller) controller->move = {s * xDir, s * yDir, 0};
    // Each leg turns `delay` after its first frame. One turn pending per leg
    // is enough: turns asked for later in the same leg would find the
    // direction already changed.
    if (moveEnd && !sequenceRunning("SetFalse")) startSequence("SetFalse", SetFalse());
    if (!moveEnd && !sequenceRunning("SetTrue")) startSequence("SetTrue", SetTrue());
}

eng::Sequence Platform43::SetFalse() {
    co_await eng::Wait(delay);
    if (moveEnd) moveEnd = false;
}

eng::Sequence Platform43::SetTrue() {
    co_await eng::Wait(delay);
    if (!moveEnd) moveEnd = true;
}

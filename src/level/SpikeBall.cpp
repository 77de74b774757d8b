/*
 * Steps the ball towards the marker that down selects and turns it round on arrival. With spike2
 * the arrival also sets the speed to zero, and a timed sequence restores it.
 */
#include "level/SpikeBall.h"

#include "core/Enemies.h"

void SpikeBall::Fields(eng::FieldList<SpikeBall>& f) {
    f.field("upPos", &SpikeBall::upPos).field("downPos", &SpikeBall::downPos).field("spike2", &SpikeBall::spike2);
}

void SpikeBall::Awake() {
    canMove = true;
    down = true;
    speed = kSpeed;
}

void SpikeBall::Update() {
    if (!upPos || !downPos) return;
    const eng::Vec3 bottom = downPos->transform().position(), top = upPos->transform().position();
    core::stepTowards(transform(), down ? bottom : top, speed * eng::Time::deltaTime());

    const eng::Vec3 p = transform().position();
    const bool atBottom = eng::approxEqual(p, bottom), atTop = eng::approxEqual(p, top);
    if (!spike2) {
        if (atBottom) down = false;
        else if (atTop) down = true;
        return;
    }
    if (atBottom) restAt(true);
    else if (atTop) restAt(false);
    else canMove = true;
}

// Runs on each frame spent at a marker, so canMove lets one arrival start one SpeedUp. Update
// steps before it tests for arrival, so the restored speed is used before this could zero it
// again.
void SpikeBall::restAt(bool reachedBottom) {
    down = !reachedBottom;
    speed = 0;
    if (!canMove) return;
    startSequence("SpeedUp", SpeedUp());
    canMove = false;
}

eng::Sequence SpikeBall::SpeedUp() {
    co_await eng::Wait(kRestTime);
    speed = kSpeed;
}

#include "enemies/Squirrel.h"

#include "core/Enemies.h"

void Squirrel::Fields(eng::FieldList<Squirrel>& f) {
    f.needs<eng::Animator>().field("target", &Squirrel::target).field("speed", &Squirrel::speed);
}

void Squirrel::Awake() { anim_ = gameObject()->getComponent<eng::Animator>(); }

float Squirrel::legRotation(eng::Vec3 from, eng::Vec3 to, float unchanged) {
    if (to.y < from.y) return 90;                    // down
    if (to.y == from.y && to.x < from.x) return 0;   // left, on its feet
    if (to.y > from.y) return -90;                   // up
    if (to.y == from.y && to.x > from.x) return 180;  // right, upside down
    return unchanged;
}

void Squirrel::Update() {
    core::waypointStep(transform(), target, current, speed);

    // The leg back to waypoint 0 keeps the turn of the leg before it.
    if (current >= 1 && current < static_cast<int>(target.size()))
        transform().setRotation(legRotation(target[static_cast<size_t>(current - 1)],
                                            target[static_cast<size_t>(current)], transform().rotation()));

    if (core::inEnemyDeath(anim_.get())) speed = 0;
}

#include "enemies/Urchin.h"

#include "core/Enemies.h"

void Urchin::Fields(eng::FieldList<Urchin>& f) {
    f.field("target", &Urchin::target)
        .field("speed", &Urchin::speed)
        .field("urchin1", &Urchin::urchin1)
        .field("urchin2", &Urchin::urchin2)
        .field("urchin3", &Urchin::urchin3);
}

void Urchin::Update() {
    core::waypointStep(transform(), target, current, speed);
    // Waypoint and the angle it turns to there, in the order they are tested.
    static const std::vector<Turn> first = {{1, -90}, {3, 0}, {0, 0}, {4, 90}};
    static const std::vector<Turn> other = {{0, -90}, {1, 180}, {2, 90}, {3, 0}};
    if (urchin1) turnAt(first);
    if (urchin2) turnAt(other);
    if (urchin3) turnAt(other);
}

void Urchin::turnAt(const std::vector<Turn>& table) {
    for (const Turn& turn : table) {
        // A loop too short for the table has no such corner.
        if (turn.waypoint >= static_cast<int>(target.size())) continue;
        if (eng::approxEqual(transform().position(), target[static_cast<size_t>(turn.waypoint)])) {
            transform().setRotation(turn.angle);
            return;
        }
    }
}

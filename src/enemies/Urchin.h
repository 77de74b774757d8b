#pragma once
// A sea urchin crawling round a rock along its waypoints; at each corner it
// turns to the face it crawls along next.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Urchin : public eng::Behaviour {
public:
    static constexpr float kSpeed = 1.5f;

    std::vector<eng::Vec3> target;  // waypoints: four, or five for urchin1
    float speed = kSpeed;
    int current = 0;
    // Which turning table applies; several may be set.
    bool urchin1 = false, urchin2 = false, urchin3 = false;

    static void Fields(eng::FieldList<Urchin>& f);

    void Update() override;

private:
    struct Turn {
        int waypoint;
        float angle;
    };
    void turnAt(const std::vector<Turn>& table);
};

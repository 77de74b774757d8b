#pragma once
// The carrier of a moving platform: moves its object by `move` every frame
// and takes the heroes along. Heroes riding a rising platform go up before
// it moves, so they are never inside it; riders of a sinking or sideways
// platform follow after it, so they are not left floating; a hero in its
// way is pushed. Every passenger moves through its own Controller2D, which
// still stops it at walls.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/io/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "heroes/Controller2D.h"
#include "heroes/RaycastController.h"

// One passenger's move of this frame.
struct PassengerMovement {
    eng::Ref<eng::GameObject> transform;
    eng::Vec3 velocity;
    bool standingOnPlatform = false;
    bool moveBeforePlatform = false;

    PassengerMovement(eng::GameObject* passenger, eng::Vec3 v, bool standing, bool before)
        : transform(passenger), velocity(v), standingOnPlatform(standing), moveBeforePlatform(before) {}
};

class PlatformController : public RaycastController {
public:
    // Rays no farther apart than this, so that the narrowest hero standing
    // anywhere on the platform is found.
    static constexpr float kMaxRaySpacing = 0.2f;

    eng::LayerMask passengerMask;
    eng::Vec3 move;  // units per second, written by the platform behaviours
    std::vector<PassengerMovement> passengerMovement;
    // Passengers' controllers by object; a destroyed passenger's entry is
    // looked up again, so a new hero can never inherit it.
    std::map<uint64_t, eng::Ref<Controller2D>> passengerDictionary;

    static void Fields(eng::FieldList<PlatformController>& f);

    void Awake() override;
    void Update() override;

private:
    void CalculatePassengerMovement(eng::Vec3 velocity);
    void MovePassengers(bool beforeMovePlatform);
    Controller2D* controllerOf(eng::GameObject& passenger);
};

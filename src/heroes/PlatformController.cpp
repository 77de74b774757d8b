/*
 * Carries and pushes whatever its rays find on passengerMask as the platform moves. Each frame it
 * refreshes the ray origins, turns `move` into this frame's step, lists one move per passenger,
 * and then applies the list in two passes, one before and one after its own translation. The rays
 * must be cast before anything moves, because the pushes are worked out from the gaps at that
 * moment.
 */
#include "heroes/PlatformController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"

namespace {

uint64_t keyOf(const eng::GameObject& g) {
    // Index in the upper 32 bits, generation in the lower, so an object that takes over an index
    // under a new generation gets a key of its own.
    return (uint64_t{g.id().index} << 32) | g.id().generation;
}

}  // namespace

void PlatformController::Fields(eng::FieldList<PlatformController>& f) {
    f.needs<eng::BoxCollider2D>()
        .field("passengerMask", &PlatformController::passengerMask)
        .field("move", &PlatformController::move)
        .field<int>("horizontalRayCount", &PlatformController::horizontalRayCount)
        .field<int>("verticalRayCount", &PlatformController::verticalRayCount);
}

void PlatformController::Awake() {
    // Must come first: it fetches the collider that skinnedBounds() reads.
    RaycastController::Awake();
    const eng::Vec2 size = skinnedBounds().size();
    // One ray more than there are gaps. A length of 0.9 gives 0.9 / 0.2 = 4.5, rounded up to 5
    // gaps, hence 6 rays 0.18 apart.
    auto enough = [](float length) { return static_cast<int>(std::ceil(length / kMaxRaySpacing)) + 1; };
    horizontalRayCount = std::max(horizontalRayCount, enough(size.y));
    verticalRayCount = std::max(verticalRayCount, enough(size.x));
    // The base class spaced the rays for the old counts; without this second call the added rays
    // would run past the platform's edge.
    calculateRaySpacing();
}

void PlatformController::Update() {
    UpdateRaycastOrigins();
    const eng::Vec3 velocity = move * eng::Time::deltaTime();
    CalculatePassengerMovement(velocity);
    MovePassengers(true);
    if (velocity.x != 0 || velocity.y != 0) transform().translate(velocity);
    MovePassengers(false);
}

Controller2D* PlatformController::controllerOf(eng::GameObject& passenger) {
    // The first lookup creates an empty entry. An object without a Controller2D keeps it empty, is
    // asked again each time and is never moved.
    eng::Ref<Controller2D>& cached = passengerDictionary[keyOf(passenger)];
    if (!cached) cached = passenger.getComponent<Controller2D>();
    return cached.get();
}

void PlatformController::MovePassengers(bool beforeMovePlatform) {
    // Runs twice a frame over the same list; the flag of each entry lets it act in just one of the
    // passes.
    for (const PassengerMovement& p : passengerMovement) {
        eng::GameObject* passenger = p.transform.get();
        if (!passenger) continue;
        Controller2D* controller = controllerOf(*passenger);
        if (controller && p.moveBeforePlatform == beforeMovePlatform)
            controller->Move(p.velocity, p.standingOnPlatform);
    }
}

void PlatformController::CalculatePassengerMovement(eng::Vec3 velocity) {
    std::vector<uint64_t> moved;
    passengerMovement.clear();
    // Accepts an object once per frame, however many rays or tests hit it, so it is not moved
    // twice. The first test to find it decides its move, which makes the order of the three tests
    // below matter: vertical, sideways, riding.
    auto firstTime = [&](const eng::RaycastHit2D& hit) {
        if (!hit || hit.gameObject() == gameObject()) return false;
        const uint64_t key = keyOf(*hit.gameObject());
        if (std::find(moved.begin(), moved.end(), key) != moved.end()) return false;
        moved.push_back(key);
        return true;
    };
    const float directionX = eng::sign(velocity.x);
    const float directionY = eng::sign(velocity.y);

    // Moving vertically: what lies above a rising platform, or below a sinking one.
    if (velocity.y != 0) {
        // Rays start one skin inside the platform, so the skin is added to reach a full step
        // beyond its surface.
        const float rayLength = std::fabs(velocity.y) + kSkinWidth;
        for (int i = 0; i < verticalRayCount; ++i) {
            eng::Vec2 origin = directionY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
            origin.x += verticalRaySpacing * static_cast<float>(i);
            eng::RaycastHit2D hit = eng::physics2d::raycast(origin, {0, directionY}, rayLength, passengerMask);
            if (!firstTime(hit)) continue;
            const float pushX = directionY == 1 ? velocity.x : 0;
            // Only the part of the step left after closing the gap is passed on. Rising 0.1 with a
            // hit at 0.045, the gap is 0.045 - 0.015 = 0.03 and the passenger goes up 0.07.
            const float pushY = velocity.y - (hit.distance - kSkinWidth) * directionY;
            passengerMovement.emplace_back(hit.gameObject(), eng::Vec3{pushX, pushY, 0}, directionY == 1, true);
        }
    }

    // Moving sideways: what stands in the way.
    if (velocity.x != 0) {
        const float rayLength = std::fabs(velocity.x) + kSkinWidth;
        for (int i = 0; i < horizontalRayCount; ++i) {
            eng::Vec2 origin = directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
            origin.y += horizontalRaySpacing * static_cast<float>(i);
            eng::RaycastHit2D hit = eng::physics2d::raycast(origin, {directionX, 0}, rayLength, passengerMask);
            if (!firstTime(hit)) continue;
            // The same gap rule sideways: a step of 0.1 with a hit at 0.055 leaves a gap of 0.04
            // and a push of 0.06.
            const float pushX = velocity.x - (hit.distance - kSkinWidth) * directionX;
            // Nudged down, so a hero pushed along the ground stays grounded.
            passengerMovement.emplace_back(hit.gameObject(), eng::Vec3{pushX, -kSkinWidth, 0}, false, true);
        }
    }

    // Riding on top of a platform that sinks or only moves sideways.
    if (directionY == -1 || (velocity.y == 0 && velocity.x != 0)) {
        // One skin to get out of the platform and one beyond it, so only something practically
        // touching the top counts as a rider.
        const float rayLength = 2 * kSkinWidth;
        for (int i = 0; i < verticalRayCount; ++i) {
            eng::Vec2 origin = raycastOrigins.topLeft;
            origin.x += verticalRaySpacing * static_cast<float>(i);
            eng::RaycastHit2D hit = eng::physics2d::raycast(origin, {0, 1}, rayLength, passengerMask);
            if (!firstTime(hit)) continue;
            // Riders take the platform's whole step, with no gap taken off, and follow after it
            // has moved.
            passengerMovement.emplace_back(hit.gameObject(), eng::Vec3{velocity.x, velocity.y, 0}, true, false);
        }
    }
}

#pragma once
// What every enemy does the same way: notice its own death animation, face
// by a flag, patrol between two markers and run a loop of waypoints.
#include <functional>
#include <string>
#include <vector>

#include "core/Motion.h"
#include "engine/anim/Animator.h"
#include "engine/base/Time.h"
#include "engine/io/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Object.h"

namespace core {

// The hero's defeat sends an enemy's animator here; the enemy then stops.
inline constexpr const char* kEnemyDeathState = "EnemyDeath";

inline bool inEnemyDeath(const eng::Animator* anim) {
    return anim && anim->currentStateName() == kEnemyDeathState;
}

// Enemies look for the hero on this layer only.
inline eng::LayerMask playerLayer() { return eng::layers::mask({"Player"}); }

// x scale +1 when `plus`, else -1.
inline void face(eng::Transform& t, bool plus) { t.setLocalScale({plus ? 1.0f : -1.0f, 1, 1}); }

// The hero in play, or null.
inline eng::GameObject* hero() { return eng::findWithTag("Player"); }

// Whether any collider of the hero's layer lies within `radius` of `at`.
inline bool heroWithin(eng::Vec3 at, float radius) {
    return eng::physics2d::overlapCircle(at.xy(), radius, playerLayer());
}

// The throwers' art faces left at scale +1: +1 when `hero` stands to the
// left (smaller x), else -1.
inline void faceHero(eng::Transform& t, const eng::GameObject& hero) {
    face(t, hero.transform().position().x < t.position().x);
}

// Moves by at most maxDelta toward target; the transform is left alone when
// nothing moves, so a body resting under it is not disturbed.
inline void stepTowards(eng::Transform& t, eng::Vec3 target, float maxDelta) {
    eng::Vec3 from = t.position();
    eng::Vec3 to = moveTowards(from, target, maxDelta);
    if (!to.exactlyEquals(from)) t.setPosition(to);
}

// One step of a patrol between two markers: toward `whenSet` while `flag`
// is set, else toward `whenClear`. Landing on `whenSet` clears the flag,
// landing on `whenClear` sets it. A missing marker is not walked to.
inline void patrolStep(eng::Transform& t, bool& flag, const eng::Ref<eng::GameObject>& whenSet,
                       const eng::Ref<eng::GameObject>& whenClear, float speed) {
    if (const eng::Ref<eng::GameObject>& goal = flag ? whenSet : whenClear)
        stepTowards(t, goal->transform().position(), speed * eng::Time::deltaTime());
    if (whenSet && eng::approxEqual(t.position(), whenSet->transform().position())) flag = false;
    if (whenClear && eng::approxEqual(t.position(), whenClear->transform().position())) flag = true;
}

// One step of a waypoint loop for a point at `at`: toward
// origin + target[current], or on to the next waypoint (without moving) once
// there. Returns where the point is after the step.
inline eng::Vec3 waypointStep(eng::Vec3 at, const std::vector<eng::Vec3>& target, eng::Vec3 origin, int& current,
                              float speed) {
    const int count = static_cast<int>(target.size());
    if (count == 0) return at;
    if (current < 0 || current >= count) current = ((current % count) + count) % count;
    const eng::Vec3 goal = origin + target[static_cast<size_t>(current)];
    if (eng::approxEqual(at, goal)) {
        current = (current + 1) % count;
        return at;
    }
    return moveTowards(at, goal, speed * eng::Time::deltaTime());
}

// The same for an object whose waypoints are world positions.
inline void waypointStep(eng::Transform& t, const std::vector<eng::Vec3>& target, int& current, float speed) {
    const eng::Vec3 from = t.position();
    const eng::Vec3 to = waypointStep(from, target, {}, current, speed);
    if (!to.exactlyEquals(from)) t.setPosition(to);
}

// Whether `at` is on waypoint `index` (a path too short has no such point).
inline bool atWaypoint(eng::Vec3 at, const std::vector<eng::Vec3>& target, eng::Vec3 origin, int index) {
    return index >= 0 && static_cast<size_t>(index) < target.size() &&
           eng::approxEqual(at, origin + target[static_cast<size_t>(index)]);
}

// A load check for a waypoint list that must reach `lastIndex`, where
// something happens that the path cannot go without (`what`).
inline std::function<std::string(const std::vector<eng::Vec3>&)> needsWaypoint(int lastIndex, std::string what) {
    return [lastIndex, what](const std::vector<eng::Vec3>& t) -> std::string {
        if (t.size() > static_cast<size_t>(lastIndex)) return "";
        return "needs at least " + std::to_string(lastIndex + 1) + " waypoints (" + what + " at waypoint " +
               std::to_string(lastIndex) + "), got " + std::to_string(t.size());
    };
}

}  // namespace core

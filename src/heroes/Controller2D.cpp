/*
 * Moves a box through the level by casting rays and trimming the wanted displacement to what they
 * hit. Move is the entry point: it resolves slopes and walls first, then floors and ceilings, and
 * only then translates the object. The helpers change one velocity by reference and record
 * contacts in collisions, so their order matters. The downward rays also find enemies, bosses and
 * balloons to bounce on. The carrot, life, key and score counters are static and so shared by all
 * controllers.
 */
#include "heroes/Controller2D.h"

#include <algorithm>
#include <cmath>

#include "core/Counters.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "heroes/Heroes.h"

namespace {

using eng::Vec2;
using eng::Vec3;

float tanDeg(float degrees) { return std::tan(degrees * eng::kDeg2Rad); }
float sinDeg(float degrees) { return std::sin(degrees * eng::kDeg2Rad); }
float cosDeg(float degrees) { return std::cos(degrees * eng::kDeg2Rad); }

eng::RaycastHit2D castRay(Vec2 origin, Vec2 direction, float length, eng::LayerMask mask) {
    return eng::physics2d::raycast(origin, direction, length, mask);
}

float topOf(const eng::Collider2D& c) { return c.bounds().max.y; }

}  // namespace

void Controller2D::Fields(eng::FieldList<Controller2D>& f) {
    baseFields(f);
    f.field("killClip", &Controller2D::killClip)
        .field("lifeUpClip", &Controller2D::lifeUpClip)
        .field("maxClimbAngle", &Controller2D::maxClimbAngle)
        .field("maxDescendAngle", &Controller2D::maxDescendAngle)
        .field("mewsel", &Controller2D::mewsel);
}

void Controller2D::Awake() {
    RaycastController::Awake();
    collisions.faceDir = 1;
    audio_ = gameObject()->getComponent<eng::AudioSource>();
    collectibles_ = eng::layers::mask({"Collectibles"});
}

void Controller2D::Update() {
    // The count goes back to 0, so carrots beyond the threshold are not carried over. As it is
    // static, a second controller updating in the same frame finds it already reset and gives no
    // second life.
    if (carrotCount >= kCarrotsPerLife) {
        core::addClamped(lifeCount, 1);
        if (audio_) audio_->playOneShot(lifeUpClip);
        carrotCount = 0;
    }
}

void Controller2D::OnTriggerEnter(eng::Collider2D& other) {
    if (other.gameObject()->compareTag("Key")) core::addClamped(keyNo, 1);
}

// Degrees between the surface and level ground: a normal of (0, 1) gives 0, a wall's (1, 0) gives
// 90. The clamp keeps rounding from pushing the value outside the range of acos, which would give
// NaN.
float Controller2D::surfaceAngle(Vec2 normal) {
    return std::acos(eng::clampf(normal.normalized().y, -1, 1)) * eng::kRad2Deg;
}

float Controller2D::boxBottom() const { return collider->bounds().min.y; }

// The velocity is the displacement for this one move, not a speed. With no sideways part the
// facing stays as it was.
void Controller2D::Move(Vec3 velocity, bool standingOnPlatform) {
    if (velocity.x != 0) collisions.faceDir = velocity.x > 0 ? 1 : -1;
    UpdateRaycastOrigins();
    collisions.Reset();
    collisions.velocityOld = velocity;

    // This comes before the horizontal pass because that pass may cancel the descent and restore
    // velocityOld.
    if (velocity.y < 0) DescendSlope(velocity);
    HorizontalCollisions(velocity);
    if (velocity.y != 0) VerticalCollisions(velocity);

    transform().translate(velocity);
    // A hero carried upward or level casts no rays down, so the caller's word is what keeps him
    // grounded.
    if (standingOnPlatform) collisions.below = true;
}

void Controller2D::HorizontalCollisions(Vec3& velocity) {
    const float directionX = static_cast<float>(collisions.faceDir);
    float rayLength = std::fabs(velocity.x) + kSkinWidth;
    // Standing still still probes a little ahead, so a wall beside the hero
    // is reported while it faces it.
    if (std::fabs(velocity.x) < kSkinWidth) rayLength = 2 * kSkinWidth;

    for (int i = 0; i < horizontalRayCount; ++i) {
        Vec2 origin = directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin.y += horizontalRaySpacing * static_cast<float>(i);
        eng::RaycastHit2D hit = castRay(origin, {directionX, 0}, rayLength, collisionMask);
        // A ray from inside geometry must not pin the hero.
        if (!hit || hit.distance == 0) continue;

        const float slopeAngle = surfaceAngle(hit.normal);
        // Only the lowest ray may start a climb, since the feet meet a slope first.
        if (i == 0 && slopeAngle <= maxClimbAngle) {
            if (collisions.descendingSlope) {
                // A descent that runs into a rising slope is undone.
                collisions.descendingSlope = false;
                velocity = collisions.velocityOld;
            }
            float distanceToSlopeStart = 0;
            // On a new slope the gap before it is set aside, so only the rest of the move is bent
            // upward. With 0.5 to go and a gap of 0.2, a 30 degree slope turns 0.3 into x 0.26 and
            // y 0.15, and adding the gap back gives x 0.46.
            if (slopeAngle != collisions.slopeAngleOld) {
                distanceToSlopeStart = hit.distance - kSkinWidth;
                velocity.x -= distanceToSlopeStart * directionX;
            }
            ClimbSlope(velocity, slopeAngle);
            velocity.x += distanceToSlopeStart * directionX;
        }

        if (!collisions.climbingSlope || slopeAngle > maxClimbAngle) {
            velocity.x = (hit.distance - kSkinWidth) * directionX;
            // Later rays reach no further than this hit, so a more distant one cannot lengthen the
            // move again.
            rayLength = hit.distance;
            // The wall shortened x, so the rise is recomputed to stay on the slope: at 45 degrees,
            // x cut to 0.1 gives y 0.1.
            if (collisions.climbingSlope) velocity.y = tanDeg(collisions.slopeAngle) * std::fabs(velocity.x);
            // With mewsel set, a "Wall" still stops the move but is not reported as a side
            // contact.
            if (!(mewsel && hit.gameObject()->compareTag("Wall"))) {
                collisions.left = directionX == -1;
                collisions.right = directionX == 1;
            }
        }
    }
}

// Keeps the sideways distance as the length travelled along the slope, so a move of 1 at 30
// degrees becomes about x 0.87 and y 0.5.
void Controller2D::ClimbSlope(Vec3& velocity, float slopeAngle) {
    const float moveDistance = std::fabs(velocity.x);
    const float climbVelocityY = sinDeg(slopeAngle) * moveDistance;
    // Rising faster than the slope means jumping off it.
    if (velocity.y > climbVelocityY) return;
    velocity.y = climbVelocityY;
    velocity.x = cosDeg(slopeAngle) * moveDistance * eng::sign(velocity.x);
    // The move now points upward, so the vertical pass will cast up and could not report the
    // ground itself.
    collisions.below = true;
    collisions.climbingSlope = true;
    collisions.slopeAngle = slopeAngle;
}

void Controller2D::DescendSlope(Vec3& velocity) {
    const float directionX = eng::sign(velocity.x);
    // Going downhill the trailing corner is the one nearest the slope.
    Vec2 origin = directionX == -1 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    eng::RaycastHit2D hit = castRay(origin, {0, -1}, eng::PhysicsWorld::kInfinity, collisionMask);
    if (!hit) return;

    const float slopeAngle = surfaceAngle(hit.normal);
    if (slopeAngle == 0 || slopeAngle > maxDescendAngle) return;
    if (eng::sign(hit.normal.x) != directionX) return;  // the slope must fall away ahead
    // The right side is how far the slope drops over this move. At 45 degrees and x 0.1 that is
    // 0.1, so a larger gap counts as falling, not walking.
    if (hit.distance - kSkinWidth > tanDeg(slopeAngle) * std::fabs(velocity.x)) return;  // too far above it

    const float moveDistance = std::fabs(velocity.x);
    velocity.x = cosDeg(slopeAngle) * moveDistance * eng::sign(velocity.x);
    velocity.y -= sinDeg(slopeAngle) * moveDistance;
    collisions.slopeAngle = slopeAngle;
    collisions.descendingSlope = true;
    collisions.below = true;
}

void Controller2D::VerticalCollisions(Vec3& velocity) {
    const float directionY = eng::sign(velocity.y);
    float rayLength = std::fabs(velocity.y) + kSkinWidth;

    for (int i = 0; i < verticalRayCount; ++i) {
        Vec2 origin = directionY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        // Adding velocity.x casts from where the sideways step ends, so the horizontal pass must
        // already have trimmed it.
        origin.x += verticalRaySpacing * static_cast<float>(i) + velocity.x;
        eng::RaycastHit2D hit = castRay(origin, {0, directionY}, rayLength, collisionMask);
        // Both checks run before the ground hit is examined, so they also work on rays that meet
        // no ground.
        stompBelow(origin, rayLength);
        popBalloonBelow(origin, rayLength);

        if (!hit) continue;
        // One-way ledges let rays that move up, or start inside them, through.
        const bool oneWay = hit.gameObject()->compareTag("Platform");
        if (oneWay && (directionY == 1 || hit.distance == 0)) continue;

        velocity.y = (hit.distance - kSkinWidth) * directionY;
        rayLength = hit.distance;
        // A ceiling cut the rise, so x shrinks to match and the hero stays on the slope line.
        if (collisions.climbingSlope)
            velocity.x = velocity.y / tanDeg(collisions.slopeAngle) * eng::sign(velocity.x);
        collisions.below = directionY == -1;
        collisions.above = directionY == 1;
    }

    if (collisions.climbingSlope) {
        // The slope may change within this move.
        const float directionX = eng::sign(velocity.x);
        rayLength = std::fabs(velocity.x) + kSkinWidth;
        Vec2 origin = directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin.y += velocity.y;
        eng::RaycastHit2D hit = castRay(origin, {directionX, 0}, rayLength, collisionMask);
        if (hit) {
            const float slopeAngle = surfaceAngle(hit.normal);
            if (slopeAngle != collisions.slopeAngle) {
                velocity.x = (hit.distance - kSkinWidth) * directionX;
                // The next Reset copies this into slopeAngleOld, so the next move treats the new
                // slope as already reached.
                collisions.slopeAngle = slopeAngle;
            }
        }
    }
}

void Controller2D::stompBelow(Vec2 origin, float rayLength) {
    eng::RaycastHit2D hit = castRay(origin, {0, -1}, rayLength, enemyLayer);
    if (!hit || heroes::anyHeroDead()) return;
    eng::GameObject& other = *hit.gameObject();
    // The skin width is a tolerance: with a skin of 0.02, feet at 1.99 still count as above a top
    // at 2.
    const float bottom = boxBottom() + kSkinWidth;

    const bool stompable = !other.compareTag("DeadlyObject") && !other.compareTag("Boss") &&
                           !other.compareTag("WaterEnemy");
    if (stompable && bottom >= topOf(*hit.collider)) {
        killEnemy(other);
        bounce();
    }
    if (other.compareTag("Boss")) {
        auto* box = other.getComponent<eng::BoxCollider2D>();
        // Strict: a hero exactly level with the boss's top does not hurt it.
        if (box && bottom > topOf(*box)) {
            // A boss is not killed here; the hit only raises this shared flag.
            bossDamaged = true;
            bounce();
        }
    }
}

void Controller2D::popBalloonBelow(Vec2 origin, float rayLength) {
    eng::RaycastHit2D hit = castRay(origin, {0, -1}, rayLength, collectibles_);
    if (!hit || !hit.gameObject()->compareTag("Baloon")) return;
    if (boxBottom() + kSkinWidth < topOf(*hit.collider)) return;
    bounce();
    if (auto* anim = hit.gameObject()->getComponent<eng::Animator>()) anim->setTrigger("pop");
}

void Controller2D::killEnemy(eng::GameObject& enemy) {
    core::addClamped(score, kKillScore);
    if (audio_) audio_->playOneShot(killClip);
    if (auto* anim = enemy.getComponent<eng::Animator>()) anim->setTrigger("death");
    // The enemy lives on for kKillDelay, so its box is switched off now to keep later rays from
    // stomping and scoring it again.
    if (auto* box = enemy.getComponent<eng::BoxCollider2D>()) box->setEnabled(false);
    eng::destroy(&enemy, kKillDelay);
}

void Controller2D::bounce() {
    // A dying hero must not be thrown up again.
    if (heroes::anyHeroDead()) return;
    // Sets the stored velocity of every hero, whichever is in play. The displacement Move is
    // resolving at this moment is not changed.
    for (auto& hero : heroes::heroStates()) hero.state->velocity.y = hero.state->maxJumpVelocity / kBounceShare;
}

#pragma once
// The collision controller of the heroes: moves its object by a displacement
// through level geometry with short rays, walks slopes, stomps what lies
// below, and keeps the game's counters.
#include "engine/audio/AudioSource.h"
#include "engine/io/Assets.h"
#include "engine/physics/RaycastHit2D.h"
#include "heroes/CollisionInfo.h"
#include "heroes/RaycastController.h"

class Controller2D : public RaycastController {
public:
    // The game's counters, one copy for the whole program.
    static inline int keyNo = 0;
    static inline int carrotCount = 0;
    static inline int lifeCount = 0;
    static inline int score = 0;
    static inline bool bossDamaged = false;

    static constexpr int kCarrotsPerLife = 30;
    static constexpr int kKillScore = 50;
    static constexpr float kKillDelay = 0.3f;  // a defeated enemy shows its death this long
    static constexpr float kBounceShare = 1.5f;  // a stomp bounces with maxJumpVelocity / this

    CollisionInfo collisions;
    eng::AudioClip killClip;
    eng::AudioClip lifeUpClip;
    float maxClimbAngle = 80;
    float maxDescendAngle = 75;
    bool mewsel = false;  // "Wall" geometry does not count as a wall (the cat)

    static void Fields(eng::FieldList<Controller2D>& f);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider2D& other) override;

    // Moves by a displacement of this frame (velocity × frame time), shortened
    // by what the rays meet; rebuilds `collisions`.
    void Move(eng::Vec3 velocity, bool standingOnPlatform);

    // Defeats an enemy: +50, its "death" trigger, its box collider off, gone
    // 0.3 s later, and the kill sound on this hero.
    void killEnemy(eng::GameObject& enemy);

    // Angle in degrees between a surface normal and straight up.
    static float surfaceAngle(eng::Vec2 normal);

private:
    void HorizontalCollisions(eng::Vec3& velocity);
    void VerticalCollisions(eng::Vec3& velocity);
    void ClimbSlope(eng::Vec3& velocity, float slopeAngle);
    void DescendSlope(eng::Vec3& velocity);
    void stompBelow(eng::Vec2 origin, float rayLength);
    void popBalloonBelow(eng::Vec2 origin, float rayLength);
    float boxBottom() const;
    // Every hero class bounces; only the one in play is in use.
    static void bounce();

    eng::Ref<eng::AudioSource> audio_;
    eng::LayerMask collectibles_;
};

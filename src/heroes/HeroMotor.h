#pragma once
// The motor the four heroes share: input from keyboard, joystick and the
// on-screen buttons, the jump model, running, sprinting, sliding, swimming,
// the water tornado and the deadly contacts. A hero behaviour owns one,
// hands it its class-wide state and its profile row, and forwards its steps:
//
//   class Lopkin : public eng::Behaviour {
//       HeroMotor motor{*this, state, heroProfiles::kLopkin};
//       void Update() override { motor.Update(); }
//       ...
//
// A companion adds its ability through `hooks`.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "heroes/Controller2D.h"
#include "heroes/HeroProfile.h"
#include "heroes/HeroState.h"

// What a companion's ability adds to the shared frame; all optional.
struct HeroHooks {
    // While this holds, a jump request made in the air does not expire.
    std::function<bool()> keepJumpRequest;
    // A jump was asked for this frame; runs before the ordinary jump.
    std::function<void()> jumpRequested;
    // Between the slide step and the sprint step.
    std::function<void()> afterSlide;
    // Last step of the frame, after the water step.
    std::function<void()> afterWater;
    // At the end of the animations step: the ability's own parameters.
    std::function<void()> animate;
};

class HeroMotor {
public:
    // The jump model, set in code: level data cannot change it.
    static constexpr float kFullJumpHeight = 2.2f;
    static constexpr float kShortJumpHeight = 1.75f;
    static constexpr float kJumpApexTime = 0.5f;
    static constexpr float kRunSpeed = 2.5f;
    static constexpr float kSwimSpeed = 1.5f;
    static constexpr float kSprintTopSpeed = 7;
    static constexpr float kSprintingAbove = 5;
    static constexpr float kSprintAcceleration = 5;  // per second
    static constexpr float kStickPush = 0.2f;        // joystick travel that counts as a direction
    static constexpr float kStickHalf = 0.5f;        // pulled down this far: slide, and companions do not turn
    static constexpr float kSlideDecay = 6;          // per second
    static constexpr float kSlideStop = 0.5f;
    static constexpr float kSlopeSlideSpeed = 20;
    static constexpr float kSlopeSlideDecay = 40;    // per second, once off the slope
    static constexpr float kSideHitMargin = 0.2f;    // how far below a top a touch counts as from the side
    static constexpr float kTornadoSpeed = 5;
    static constexpr float kWhirlTime = 0.5f;
    static constexpr float kTornadoCooldown = 2;     // after the whirl

    HeroMotor(eng::Behaviour& hero, HeroState& state, const HeroProfile& profile);
    HeroMotor(const HeroMotor&) = delete;
    HeroMotor& operator=(const HeroMotor&) = delete;

    float maxJumpHeight = 0;
    float minJumpHeight = 0;
    float timeToJumpApex = 0;
    float accelerationTimeAirborne = 0.2f;
    float accelerationTimeGrounded = 0.01f;
    float moveSpeed = 0;
    float gravity = 0;
    float velocityXSmoothing = 0;
    eng::Ref<Controller2D> controller;
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::SpriteRenderer> renderer;
    eng::Vec2 input;
    bool sliding = false;
    bool slopeSliding = false;
    float slideVelocity = 0;
    float slopeSlideVelocity = 0;
    float slopeAngle = 0;  // +1 or -1: which way the last slope entered runs
    bool onSlope = false;
    bool sprinting = false;
    eng::Prefab tornado;

    HeroHooks hooks;

    // The fields level data may set, registered on the hero class that holds
    // the motor as `member`.
    template <class Hero>
    static void Fields(eng::FieldList<Hero>& f, HeroMotor Hero::*member) {
        f.template needs<eng::BoxCollider2D>()
            .template needs<eng::Animator>()
            .template needs<Controller2D>()
            .field("accelerationTimeAirborne", member, &HeroMotor::accelerationTimeAirborne)
            .field("accelerationTimeGrounded", member, &HeroMotor::accelerationTimeGrounded)
            .field("tornado", member, &HeroMotor::tornado);
    }

    // The hero's steps, forwarded by its behaviour.
    void Awake();
    void Start();
    void Update();
    void OnCollisionEnter(const eng::Collision& collision);
    void OnTriggerEnter(eng::Collider2D& other);
    void OnTriggerStay(eng::Collider2D& other);
    void OnTriggerExit(eng::Collider2D& other);

    // Pieces a companion's own rules use.
    HeroState& state() { return state_; }
    bool grounded() const { return controller && controller->collisions.below; }
    void die();
    void killEnemy(eng::GameObject& enemy);
    // Lowest y of the hero's box collider.
    float boxBottom() const;
    // Highest y of the other object's box collider (or of the touched collider).
    static float topOf(const eng::Collision& collision);
    // A touch from the side: the hero's bottom lies more than the margin below the top.
    static bool fromSide(float heroBottom, float otherTop) { return heroBottom < otherTop - kSideHitMargin; }
    static void makeTrigger(eng::GameObject& other);

    // The spawner's "level starts in water" flag, read once its class has
    // the field; a spawner without it starts on land.
    template <class Spawner>
    static bool levelStartsInWater(eng::GameObject& spawner) {
        if constexpr (requires(Spawner& s) { bool(s.waterStart); }) {
            auto* s = spawner.getComponent<Spawner>();
            return s && s->waterStart;
        } else {
            return false;
        }
    }

private:
    void readInput();
    void face();
    void expireJumpRequest();
    void jump();
    void applyGravity(float speed, float dt);
    void animate();
    void slide(float dt);
    void sprint(float dt);
    void launchTornado();
    eng::Sequence TornadoDelay();
    void shapeCollider(const ColliderShape2D& shape);
    bool startsInWater() const;

    eng::Behaviour& hero_;
    HeroState& state_;
    const HeroProfile& profile_;
    eng::Ref<eng::BoxCollider2D> box_;
};

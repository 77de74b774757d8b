/*
 * Turns player input into a displacement once per frame, hands it to Controller2D::Move, then
 * works out animation, slide and sprint from the contacts that move found. Awake resets the state
 * and sets the jump heights from which Start derives gravity and jump speeds, so Awake must run
 * first. What the steps after the move write to velocity and moveSpeed takes effect in the next
 * frame. The contact handlers run outside this frame and reach it through flags such as onSlope,
 * inWater and isDead.
 */
#include "heroes/HeroMotor.h"

#include <cmath>

#include "controls/Direction.h"
#include "controls/JumpButton.h"
#include "controls/SprintButton.h"
#include "controls/TornadoButton.h"
#include "core/Motion.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "flow/PausePlay.h"
#include "heroes/PlayerManager.h"
#include "heroes/Tornado.h"

namespace {

using eng::Input::getKey;
using eng::Input::getKeyDown;
using eng::Input::getKeyUp;
using eng::Key;

// Without a joystick the stick reads as centred, so keyboard and on-screen buttons decide alone.
eng::Vec2 stickInput() {
    eng::Joystick* j = PlayerManager::joystick.get();
    return j ? j->value() : eng::Vec2{};
}

}  // namespace

// State and profile are held by reference, so both must outlive the motor.
HeroMotor::HeroMotor(eng::Behaviour& hero, HeroState& state, const HeroProfile& profile)
    : hero_(hero), state_(state), profile_(profile) {}

// --- creation ----------------------------------------------------------------------

bool HeroMotor::startsInWater() const {
    eng::GameObject* pm = eng::find("PlayerManager");
    return pm && levelStartsInWater<PlayerManager>(*pm);
}

void HeroMotor::Awake() {
    // Static and class-wide flags outlive a hero object, so a new hero clears what the last one
    // left. A tornadoCreated left true, for one, would block launches.
    SprintButton::sprint = false;
    state_.tornadoCreated = false;
    // A level that starts in water keeps the flag the spawner set.
    if (!startsInWater()) state_.inWater = false;
    state_.isDead = false;
    onSlope = sprinting = sliding = slopeSliding = false;
    state_.velocity.x = 0;  // the vertical speed carries over
    input = {};
    Direction::dirLeft = Direction::dirRight = false;

    maxJumpHeight = kFullJumpHeight;
    minJumpHeight = kShortJumpHeight;
    timeToJumpApex = kJumpApexTime;
    moveSpeed = kRunSpeed;

    // Contacts can arrive in the physics step before the second creation step.
    box_ = hero_.gameObject()->getComponent<eng::BoxCollider2D>();
    anim = hero_.gameObject()->getComponent<eng::Animator>();
}

void HeroMotor::Start() {
    eng::GameObject* g = hero_.gameObject();
    renderer = g->getComponent<eng::SpriteRenderer>();
    anim = g->getComponent<eng::Animator>();
    controller = g->getComponent<Controller2D>();
    box_ = g->getComponent<eng::BoxCollider2D>();

    // From height = gravity × time² / 2: a height of 2.2 reached in 0.5 s gives gravity -17.6 and
    // a full jump speed of 8.8. The short height of 1.75 gives sqrt(2 × 17.6 × 1.75), about 7.85.
    gravity = -2 * maxJumpHeight / (timeToJumpApex * timeToJumpApex);
    state_.maxJumpVelocity = std::fabs(gravity) * timeToJumpApex;
    state_.minJumpVelocity = std::sqrt(2 * std::fabs(gravity) * minJumpHeight);
}

// --- the frame ---------------------------------------------------------------------

void HeroMotor::Update() {
    // The controller is found in Start. The steps below use it without a check of their own and
    // rely on this one.
    if (!controller) return;
    const float dt = eng::Time::deltaTime();
    const CollisionInfo& collisions = controller->collisions;
    eng::Vec3& velocity = state_.velocity;

    readInput();
    face();
    // These are still the contacts of the previous move. Without the reset, gravity would pile up
    // while the hero stands and it would drop off an edge at high speed. It has to come before
    // jump(), which sets the new upward speed.
    if (collisions.above || collisions.below) velocity.y = 0;
    expireJumpRequest();
    jump();
    // Letting go of jump early makes a lower jump.
    if (!state_.isDead && getKeyUp(Key::Space) && velocity.y > state_.minJumpVelocity)
        velocity.y = state_.minJumpVelocity;

    // Read before applyGravity, which may change moveSpeed to the swim speed; the first frame in
    // water therefore still uses the old speed.
    const float speed = moveSpeed;
    const float smoothing = collisions.below ? accelerationTimeGrounded : accelerationTimeAirborne;
    // velocityXSmoothing carries the damping from frame to frame. With the default times, 0.01 s
    // on the ground and 0.2 s in the air, the hero turns almost at once when standing but drifts
    // in a jump.
    velocity.x = core::smoothDamp(velocity.x, input.x * speed, velocityXSmoothing, smoothing, dt);
    applyGravity(speed, dt);

    // The displacement goes in by value, so what the rays cut off it does not shorten the stored
    // speed.
    controller->Move(velocity * dt, false);

    // Runs before slide and sprint, so what those steps decide reaches the animator one frame
    // later.
    animate();
    slide(dt);
    if (hooks.afterSlide) hooks.afterSlide();
    if (profile_.sprints) sprint(dt);
    if (state_.isDead) {
        // A dead hero still falls.
        input.x = 0;
        velocity.x = 0;
    }
    launchTornado();
    if (hooks.afterWater) hooks.afterWater();
}

// During a slide input.x is not read, so the direction held at its start stays in force. Later
// sources win: stick and buttons override the keyboard, and right beats left. There is no half
// speed, as a stick at 0.2 already gives a full 1.
void HeroMotor::readInput() {
    const eng::Vec2 stick = stickInput();
    if (!sliding && !slopeSliding && !state_.isDead) {
        input.x = eng::Input::getAxisRaw("Horizontal");
        if (stick.x >= kStickPush || Direction::dirRight) input.x = 1;
        else if (stick.x <= -kStickPush || Direction::dirLeft) input.x = -1;
    }
    if (!state_.isDead) {
        input.y = eng::Input::getAxisRaw("Vertical");
        if (stick.y > kStickPush || Direction::dirUp) input.y = 1;
        else if (stick.y < -kStickPush || Direction::dirDown) input.y = -1;
    }
}

void HeroMotor::face() {
    bool left = input.x < 0, right = input.x > 0;
    // A profile can only take a turn away: under Arrows, a push to the left by key or stick turns
    // the hero only if the left arrow button is held too.
    switch (profile_.facing) {
        case Facing::Input:
            break;
        case Facing::JoystickNotDown:
            if (stickInput().y <= -kStickHalf) left = right = false;
            break;
        case Facing::Arrows:
            left = left && Direction::dirLeft;
            right = right && Direction::dirRight;
            break;
    }
    // With no direction the last facing stays, and launchTornado reads it back from the scale.
    if (!left && !right) return;
    const eng::Vec3 scale{left ? -1.0f : 1.0f, 1, 1};
    // Unchanged scale: no need to move the collider and body again.
    if (!hero_.transform().localScale().exactlyEquals(scale)) hero_.transform().setLocalScale(scale);
}

// Only a falling hero loses its request. On the ground the vertical speed has just been set to 0,
// so a request made there lives on into jump().
void HeroMotor::expireJumpRequest() {
    // A request made in the air must not carry over to the landing.
    if (state_.velocity.y >= 0 || JumpButton::canJump) return;
    if (hooks.keepJumpRequest && hooks.keepJumpRequest()) return;
    JumpButton::scaleJump = false;
}

void HeroMotor::jump() {
    if (state_.isDead) return;  // a dead hero takes no input
    if (!getKeyDown(Key::Space) && !JumpButton::scaleJump) return;
    // Called before the ground check, so an ability can answer a request in the air, where the
    // ordinary jump is refused.
    if (hooks.jumpRequested) hooks.jumpRequested();
    if (!controller->collisions.below || state_.inWater) return;
    // Otherwise slide() would go on overwriting the sideways speed during the jump.
    slopeSliding = false;
    state_.velocity.y = state_.maxJumpVelocity;
}

void HeroMotor::applyGravity(float speed, float dt) {
    eng::Vec3& velocity = state_.velocity;
    if (!state_.inWater) {
        velocity.y += gravity * dt;
    } else if (profile_.swimsWithGravity) {
        // Set, not accumulated: a slow sink, and swimming at about running speed.
        moveSpeed = kSwimSpeed;
        // Without input, at 60 frames a second, this is -17.6 / 60, about -0.29, and stays there.
        velocity.y = speed * input.y + gravity * dt;
    } else {
        // No sink here: with input.y at 0 the hero hangs at its depth, and moveSpeed is left
        // alone.
        velocity.y = speed * input.y;
    }
}

// --- after the move ----------------------------------------------------------------

void HeroMotor::animate() {
    const CollisionInfo& collisions = controller->collisions;
    if (profile_.leans) {
        if (input.x == 0) {
            anim->setBool("moving", false);
            anim->setBool("leaning", false);
        } else if (collisions.left || collisions.right) {
            anim->setBool("leaning", true);  // "moving" stays as it was
        } else {
            anim->setBool("leaning", false);
            anim->setBool("moving", true);
        }
    } else {
        anim->setBool("moving", input.x != 0);
    }
    if (profile_.sprints) anim->setBool("sprinting", sprinting);
    anim->setFloat("velocity", state_.velocity.y);
    if (!PausePlay::paused) anim->setBool("grounded", collisions.below);
    anim->setBool("sliding", sliding);
    anim->setBool("slopeSliding", slopeSliding);
    // A hero standing on the bottom is shown with its land animations.
    anim->setBool("inWater", state_.inWater && !collisions.below);
    if (hooks.animate) hooks.animate();
}

void HeroMotor::slide(float dt) {
    const CollisionInfo& collisions = controller->collisions;
    eng::Vec3& velocity = state_.velocity;
    if (state_.inWater) {
        sliding = slopeSliding = false;
        return;
    }
    const bool stickDown = stickInput().y < -kStickHalf;
    const bool downHeld = getKey(Key::S) || stickDown || Direction::dirDown2;
    // Stick and button count as pressed for as long as they are held; only the S key needs a fresh
    // press to start a slope slide.
    const bool downPressed = getKeyDown(Key::S) || stickDown || Direction::dirDown2;
    const bool free = collisions.below && !collisions.left && !collisions.right;

    if (!(downHeld && free)) sliding = false;
    else if (!onSlope) sliding = true;

    // A slope slide needs no further holding once begun. On the slope it ends when the ground is
    // lost; off the slope it runs out further down.
    if (onSlope) {
        if (downPressed && free) {
            input.x = 0;
            sliding = false;
            slopeSliding = true;
        } else if (!collisions.below) {
            slopeSliding = false;
        }
    }

    if (sliding) {
        shapeCollider(profile_.sliding);
    } else {
        shapeCollider(profile_.standing);
        // Until a slide starts, this follows the speed in the direction held, positive both ways:
        // -2.5 × -1 = 2.5. A hero standing still gets 0, so pressing down then only lowers it.
        slideVelocity = velocity.x * input.x;
    }

    if (sliding) {
        if (slideVelocity > kSlideStop) {
            // Signed by the direction held, so a slide to the left mirrors one to the right.
            velocity.x = slideVelocity * input.x;
            // From running speed the slide lasts (2.5 - 0.5) / 6, about a third of a second.
            slideVelocity -= kSlideDecay * dt;
        } else {
            // Run out: the hero stays low and still.
            slideVelocity = 0;
            velocity.x = 0;
            input.x = 0;
        }
    }

    if (!slopeSliding) {
        // Reloaded while no slope slide runs, so each one starts at full speed.
        slopeSlideVelocity = kSlopeSlideSpeed;
    } else {
        if (!onSlope) {
            if (slopeSlideVelocity > kSlideStop) {
                // Speed is lost only off the slope: from 20 down to 0.5 at 40 per second takes
                // about half a second.
                slopeSlideVelocity -= kSlopeSlideDecay * dt;
            } else {
                velocity.x = 0;
                input.x = 0;
                slopeSliding = false;
            }
        }
        // slopeAngle is only a sign here. The next Update passes this speed through smoothDamp
        // before it moves the hero.
        velocity.x = slopeSlideVelocity * slopeAngle;
    }
}

void HeroMotor::shapeCollider(const ColliderShape2D& shape) {
    // slide() comes here each frame on land, so the collider is touched only when its shape really
    // changes.
    if (box_->size() != shape.size) box_->setSize(shape.size);
    if (box_->offset() != shape.offset) box_->setOffset(shape.offset);
}

void HeroMotor::sprint(float dt) {
    const CollisionInfo& collisions = controller->collisions;
    const bool againstWall = collisions.left || collisions.right;
    if (collisions.below && input.x != 0 && !againstWall && !state_.inWater) {
        const bool held = getKey(Key::LeftShift) || SprintButton::sprint;
        if (held) {
            // From 2.5, the sprint counts as one after half a second, above 5, and reaches 7 after
            // 0.9 s. The last step may overshoot by one frame's gain.
            if (moveSpeed < kSprintTopSpeed) moveSpeed += kSprintAcceleration * dt;
            if (moveSpeed > kSprintingAbove) sprinting = true;
        }
        // Held shift sprints as the toggle does (it used to be undone in the
        // same step, so the keyboard's sprint key did nothing).
        if (getKeyUp(Key::LeftShift) || !held) {
            moveSpeed = kRunSpeed;
            sprinting = false;
        }
        return;
    }
    // Stopping, a wall or water ends a sprint; a jump does not.
    if (sprinting && (input.x == 0 || againstWall || state_.inWater)) {
        moveSpeed = kRunSpeed;
        sprinting = false;
    }
}

void HeroMotor::launchTornado() {
    if (!state_.inWater || !(getKeyDown(Key::F) || TornadoButton::sendTornado)) return;
    if (!state_.tornadoCreated) {
        // face() stores the direction as the sign of the x scale.
        const bool facingRight = hero_.transform().localScale().x > 0;
        Tornado::tornadoSpeed = facingRight ? kTornadoSpeed : -kTornadoSpeed;
        // With no prefab set, the whirl and the cooldown still run.
        if (!tornado.empty()) {
            if (eng::GameObject* t = eng::instantiate(tornado, hero_.transform().position(), 0))
                t->transform().setLocalScale({facingRight ? 1.0f : -1.0f, 1, 1});
        }
        hero_.startSequence("TornadoDelay", TornadoDelay());
        state_.tornadoCreated = true;
    }
    // A request while a tornado is under way is used up all the same.
    TornadoButton::sendTornado = false;
}

// Clears the launch flag 0.5 + 2 = 2.5 s after the launch, the shortest time between two
// tornadoes. Whether the last one still exists plays no part.
eng::Sequence HeroMotor::TornadoDelay() {
    anim->setBool("whirling", true);
    co_await eng::Wait(kWhirlTime);
    anim->setBool("whirling", false);
    co_await eng::Wait(kTornadoCooldown);
    state_.tornadoCreated = false;
}

// --- contacts ----------------------------------------------------------------------

float HeroMotor::boxBottom() const { return box_->bounds().min.y; }

float HeroMotor::topOf(const eng::Collision& collision) {
    if (auto* box = collision.gameObject->getComponent<eng::BoxCollider2D>()) return box->bounds().max.y;
    return collision.collider->bounds().max.y;
}

// Only a box collider is switched; an object without one stays as it is.
void HeroMotor::makeTrigger(eng::GameObject& other) {
    if (auto* box = other.getComponent<eng::BoxCollider2D>()) box->setIsTrigger(true);
}

// The flag makes readInput and jump ignore the player, while Update keeps running so that gravity
// still acts.
void HeroMotor::die() {
    state_.isDead = true;
    anim->setTrigger("death");
}

void HeroMotor::killEnemy(eng::GameObject& enemy) {
    // A contact that comes before Start has found the controller kills nothing.
    if (controller) controller->killEnemy(enemy);
}

void HeroMotor::OnCollisionEnter(const eng::Collision& collision) {
    eng::GameObject& other = *collision.gameObject;
    if (other.compareTag("Enemy")) {
        // A slope slide defeats the enemy from any side. Otherwise, with the enemy's top at 1.0, a
        // hero whose bottom is below 0.8 dies; at 0.9 the touch counts as from above and nothing
        // happens here.
        if (slopeSliding) {
            killEnemy(other);
        } else if (fromSide(boxBottom(), topOf(collision))) {
            die();
            makeTrigger(other);
        }
    }
    if (other.compareTag("DeadlyObject")) {
        die();
        makeTrigger(other);
    }
    if (other.compareTag("Boss") && fromSide(boxBottom(), topOf(collision))) die();
    if (other.compareTag("WaterEnemy")) die();
    if (other.compareTag("Border")) die();
}

void HeroMotor::OnTriggerEnter(eng::Collider2D& other) {
    if (!other.gameObject()->compareTag("Slope")) return;
    onSlope = true;
    // A flat slide ends at the slope, and slide() starts no new one while onSlope holds.
    sliding = false;
    // For a turn about z this is the sine of half the angle, so its sign gives the tilt: 30° gives
    // about 0.26, -30° about -0.26. At exactly 0 the earlier direction stays.
    const float z = other.transform().rotationQuaternionZ();
    if (z > 0) slopeAngle = 1;
    else if (z < 0) slopeAngle = -1;
}

void HeroMotor::OnTriggerStay(eng::Collider2D& other) {
    // Set on each stay, not once on entry, so a hero already in the water when Awake clears the
    // flag gets it back.
    if (other.gameObject()->compareTag("Water")) state_.inWater = true;
}

void HeroMotor::OnTriggerExit(eng::Collider2D& other) {
    // A slope slide is not cut off here; it starts to lose speed in slide().
    if (other.gameObject()->compareTag("Slope")) onSlope = false;
    if (other.gameObject()->compareTag("Water")) {
        // Out of the water with a leap.
        state_.inWater = false;
        // applyGravity may have left the swim speed here, and a hero without the sprint step has
        // only this line and Awake to restore it.
        moveSpeed = kRunSpeed;
        state_.velocity.y = state_.maxJumpVelocity;
    }
}

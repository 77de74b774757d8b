/*
 * Runs the fight in two phases that hand over through flags. A landing records his ledge and
 * starts a timed jump, while Update walks him between that ledge's ends until the push carries him
 * off. Controller2D::bossDamaged begins the hit phase: takeHit runs on each frame while it is set,
 * lowers life once and lifts him to airPos, where GoDown waits, clears the flag and lets him fall.
 * At life 0 Death takes GoDown's place and clears the flag itself.
 */
#include "bosses/TheCaptain.h"

#include <string>

#include "core/Enemies.h"
#include "core/ObjectSwitches.h"
#include "core/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "heroes/Controller2D.h"

namespace {
// The surface of ledge N is named "ground" followed by N.
constexpr const char* kSurfacePrefix = "ground";
// These must match the names given to startSequence in OnCollisionEnter, since stopJumps cancels
// by name; a jump missing here would outlive a hit.
constexpr const char* kJumps[] = {"Jump", "JumpLeft", "JumpRight", "JumpHigh"};

// Whole-number pushes; the upper bound is never drawn.
constexpr int kSideMin = 75, kSideMax = 100;
constexpr int kShortSideMin = 50;
constexpr int kUpMin = 200, kUpMax = 300;
constexpr float kHighUp = 350;
constexpr int kWaitMin = 1, kWaitMax = 3;
}  // namespace

// platform must list the ledges in the order of their surface names: landing on ground2 sets
// onPlatform[2], and the walk then reads platform[2].
void TheCaptain::Fields(eng::FieldList<TheCaptain>& f) {
    f.field("damagedClip", &TheCaptain::damagedClip)
        .field("deathClip", &TheCaptain::deathClip)
        .field("keyClip", &TheCaptain::keyClip)
        .field("key", &TheCaptain::key)
        .field("soundManager", &TheCaptain::soundManager)
        .field("onPlatform", &TheCaptain::onPlatform)
        .field("platform", &TheCaptain::platform)
        .field("airPos", &TheCaptain::airPos)
        .field("feet", &TheCaptain::feet)
        .field("posL", &TheCaptain::posL)
        .field("posR", &TheCaptain::posR)
        .field("barrelLeft", &TheCaptain::barrelLeft)
        .field("barrelRight", &TheCaptain::barrelRight);
}

// The body is kinematic and the animator and collider are off, so he hangs in place and cannot
// land on a ledge until CanStart undoes all three.
void TheCaptain::Awake() {
    core::setShown(key.get(), false);
    canPlayClip = true;
    isCrated = isDead = canStart = false;
    upSpeed = 0;
    canHide = true;
    left = true;
    life = kLives;
    speed = kWalkSpeed;
    anim = gameObject()->getComponent<eng::Animator>();
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    if (rb) rb->setKinematic(true);
    if (anim) anim->setEnabled(false);
    setColliderEnabled(false);
    startSequence("CanStart", CanStart());
}

eng::Sequence TheCaptain::CanStart() {
    co_await eng::Wait(kStartDelay);
    canStart = true;
    if (rb) rb->setKinematic(false);
    if (anim) anim->setEnabled(true);
    setColliderEnabled(true);
}

void TheCaptain::Update() {
    auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>();
    if (!canStart) {
        // He blinks until the fight begins.
        if (sprite) sprite->setEnabled(!sprite->enabled());
        return;
    }
    // The last blink may have left the sprite off, so it is forced on from here.
    if (sprite) sprite->setEnabled(true);

    if (anim) {
        if (Controller2D::bossDamaged) {
            anim->setBool("damaged", true);
        } else {
            anim->setBool("grounded", grounded);
            anim->setBool("damaged", false);
        }
    }

    // He hovers here for many frames, so isCrated lets only the first one start GoDown and drop a
    // barrel; the next landing on a platform clears it.
    if (airPos && eng::approxEqual(transform().position(), airPos->transform().position()) && !isCrated) {
        startSequence("GoDown", GoDown());
        dropBarrel();
        isCrated = true;
    }

    makeLedgesOneWay();

    if (grounded) {
        core::face(transform(), left);
        patrolLedges();
    } else {
        const float vx = rb ? rb->velocity().x : 0.0f;
        if (vx != 0) core::face(transform(), vx < 0);  // his art faces left
        std::fill(onPlatform.begin(), onPlatform.end(), false);
    }

    if (Controller2D::bossDamaged) takeHit();
}

void TheCaptain::dropBarrel() {
    // After the first hit from the left drop point, after the second from the right.
    if (life == 2 && posL && !barrelLeft.empty()) eng::instantiate(barrelLeft, posL->transform().position(), 0);
    if (life == 1 && posR && !barrelRight.empty()) eng::instantiate(barrelRight, posR->transform().position(), 0);
}

// Null for an index out of range, an empty slot or a ledge without a box; callers skip that ledge.
eng::BoxCollider2D* TheCaptain::ledgeBox(int ledge) const {
    if (ledge < 0 || ledge >= static_cast<int>(platform.size()) || !platform[static_cast<size_t>(ledge)]) return nullptr;
    return platform[static_cast<size_t>(ledge)]->getComponent<eng::BoxCollider2D>();
}

void TheCaptain::makeLedgesOneWay() {
    auto* box = gameObject()->getComponent<eng::BoxCollider2D>();
    if (!box) return;
    colliderYMin = box->bounds().min.y + kFeetMargin;
    // He rises through a ledge from below and stands on it once his feet are above it.
    for (int n = 0; n < kHighLedge; ++n)
        if (eng::BoxCollider2D* ledge = ledgeBox(n)) ledge->setIsTrigger(colliderYMin < ledge->bounds().max.y);
}

void TheCaptain::patrolLedges() {
    for (int n = 0; n < kLedges && n < static_cast<int>(onPlatform.size()); ++n) {
        if (!onPlatform[static_cast<size_t>(n)]) continue;
        eng::BoxCollider2D* ledge = ledgeBox(n);
        if (!ledge) continue;
        const eng::Vec3 p = transform().position();
        // Both ends take his own height, so the walk stays level. Ledge 0 centred at x 4 is walked
        // from 3.7 to 4.75.
        const eng::Vec3 leftEnd{ledge->bounds().center().x + kWalkEnds[n].left, p.y, 0};
        const eng::Vec3 rightEnd{ledge->bounds().center().x + kWalkEnds[n].right, p.y, 0};
        core::stepTowards(transform(), left ? leftEnd : rightEnd, speed * eng::Time::deltaTime());
        const eng::Vec3 now = transform().position();
        if (eng::approxEqual(now, leftEnd)) left = false;
        else if (eng::approxEqual(now, rightEnd)) left = true;
    }
}

// Called on each frame while bossDamaged is set, so canPlayClip, canHide and isDead guard the
// parts that must happen once. Life is tested before it is lowered: the third hit enters with 1,
// freezes him and leaves 0, and the next frame takes the death branch.
void TheCaptain::takeHit() {
    if (canPlayClip) {
        if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(damagedClip);
        canPlayClip = false;
    }
    setColliderEnabled(false);
    speed = 0;
    if (life < 1) {
        if (soundManager) eng::destroy(soundManager.get());
        if (feet) eng::destroy(feet.get());
        if (anim) anim->setTrigger("death");
        if (!isDead) {
            if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(deathClip);
            startSequence("Death", Death());
            isDead = true;
        }
    } else {
        // Frozen against gravity, he is moved by his transform alone; upSpeed is 0 until Hide
        // raises it, so he hangs for a second before rising.
        if (rb) rb->setConstraints(eng::Constraints::FreezeAll);
        if (airPos) core::stepTowards(transform(), airPos->transform().position(), upSpeed * eng::Time::deltaTime());
    }
    if (canHide) {
        --life;
        startSequence("Hide", Hide());
        canHide = false;
    }
    stopJumps();
}

void TheCaptain::stopJumps() {
    for (const char* name : kJumps) stopSequence(name);
}

void TheCaptain::setColliderEnabled(bool on) {
    if (auto* box = gameObject()->getComponent<eng::BoxCollider2D>()) box->setEnabled(on);
}

// The surface needs both its name and the Platform tag: the name picks the ledge and the jump, the
// tag sets grounded. With the name alone, Update would clear onPlatform again and he would not
// walk.
void TheCaptain::OnCollisionEnter(const eng::Collision& collision) {
    if (!canStart) return;
    const std::string& name = collision.gameObject->name();
    for (int n = 0; n < kLedges; ++n) {
        if (name != kSurfacePrefix + std::to_string(n)) continue;
        // The outer ledges send him inwards, the long one high.
        if (n == 0) startSequence("JumpRight", JumpRight());
        else if (n == 2) startSequence("JumpLeft", JumpLeft());
        else if (n == kHighLedge) startSequence("JumpHigh", JumpHigh());
        else startSequence("Jump", Jump());
        std::fill(onPlatform.begin(), onPlatform.end(), false);
        if (n < static_cast<int>(onPlatform.size())) onPlatform[static_cast<size_t>(n)] = true;
    }
    if (collision.gameObject->compareTag("Platform")) {
        isCrated = false;
        grounded = true;
    }
}

// A jump still waiting when he leaves is cancelled, so it cannot push him in mid-air.
void TheCaptain::OnCollisionExit(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Platform")) return;
    grounded = false;
    stopJumps();
}

eng::Sequence TheCaptain::Jump() {
    co_await eng::Wait(static_cast<float>(core::randomRange(kWaitMin, kWaitMax)));
    // The way he faces when the wait ends decides the side.
    const int x = left ? core::randomRange(-kSideMin, -kSideMax) : core::randomRange(kSideMin, kSideMax);
    const int y = core::randomRange(kUpMin, kUpMax);
    if (rb) rb->addForce({static_cast<float>(x), static_cast<float>(y)});
}

eng::Sequence TheCaptain::JumpLeft() {
    co_await eng::Wait(static_cast<float>(core::randomRange(kWaitMin, kWaitMax)));
    const int x = core::randomRange(-kShortSideMin, -kSideMax);
    const int y = core::randomRange(kUpMin, kUpMax);
    if (rb) rb->addForce({static_cast<float>(x), static_cast<float>(y)});
}

eng::Sequence TheCaptain::JumpRight() {
    co_await eng::Wait(static_cast<float>(core::randomRange(kWaitMin, kWaitMax)));
    const int x = core::randomRange(kShortSideMin, kSideMax);
    const int y = core::randomRange(kUpMin, kUpMax);
    if (rb) rb->addForce({static_cast<float>(x), static_cast<float>(y)});
}

// Only the sideways push is drawn; the upward one is fixed at 350, above the 299 the other jumps
// can reach.
eng::Sequence TheCaptain::JumpHigh() {
    co_await eng::Wait(static_cast<float>(core::randomRange(kWaitMin, kWaitMax)));
    const int x = left ? core::randomRange(-kSideMin, -kSideMax) : core::randomRange(kSideMin, kSideMax);
    if (rb) rb->addForce({static_cast<float>(x), kHighUp});
}

eng::Sequence TheCaptain::Hide() {
    co_await eng::Wait(kHideDelay);
    upSpeed = kUpSpeed;
}

eng::Sequence TheCaptain::GoDown() {
    co_await eng::Wait(kHoverTime);
    // These resets follow the wait without a pause, so no Update sees them half done. If canHide
    // came back while bossDamaged was still set, takeHit would take a second life for the same
    // stomp.
    Controller2D::bossDamaged = false;
    canPlayClip = true;
    setColliderEnabled(true);
    canHide = true;
    speed = kWalkSpeed;
    upSpeed = 0;
    if (rb) rb->setConstraints(eng::Constraints::FreezeRotation);  // he falls again
}

eng::Sequence TheCaptain::Death() {
    co_await eng::Wait(kDeathLeapDelay);
    if (rb) {
        // The third hit left him frozen, so the constraints must be eased before the force can
        // lift him; his collider stays off, so no ledge stops the fall.
        rb->setConstraints(eng::Constraints::FreezeRotation);
        rb->addForce({0, kDeathLeap});
    }
    co_await eng::Wait(kKeyDelay);
    core::setShown(key.get(), true);
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(keyClip);
    // The flag is static and would outlast him; until here, 5.5 s after Death began, it has kept
    // takeHit in its death branch.
    Controller2D::bossDamaged = false;
}

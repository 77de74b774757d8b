/*
 * Runs each wave from flags checked in Update. FreezeColumn's timer clears columnMove, which turns
 * the sweep into a glide; the column's arrival at columnMid ends the hiding and frees the body to
 * fall. Touching Ground hands him to run, and dropping below kWaveDepth sets the column flags back
 * for the next sweep. Hits come in through Controller2D::bossDamaged, and once isDead is set
 * Update calls nothing but die.
 */
#include "bosses/Wolf.h"

#include <string>

#include "core/Enemies.h"
#include "core/ObjectSwitches.h"
#include "core/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "heroes/Controller2D.h"

void Wolf::Fields(eng::FieldList<Wolf>& f) {
    f.needs<eng::Rigidbody2D>()
        .needs<eng::Animator>()
        .needs<eng::BoxCollider2D>()
        .needs<eng::AudioSource>()
        .field("column", &Wolf::column)
        .field("columnLeft", &Wolf::columnLeft)
        .field("columnMid", &Wolf::columnMid)
        .field("columnRight", &Wolf::columnRight)
        .field("pos", &Wolf::pos,
            [](const std::vector<eng::Ref<eng::GameObject>>& p) -> std::string {
                // Only the count is checked, since hide skips empty entries; a list of 3 gives
                // "needs 4 hiding spots, got 3".
                if (p.size() >= static_cast<size_t>(kSpots)) return "";
                return "needs " + std::to_string(kSpots) + " hiding spots, got " + std::to_string(p.size());
            })
        .field("feet", &Wolf::feet)
        .field("key", &Wolf::key)
        .field("soundManager", &Wolf::soundManager)
        .field("damagedClip", &Wolf::damagedClip)
        .field("deathClip", &Wolf::deathClip)
        .field("keyClip", &Wolf::keyClip);
}

void Wolf::Awake() {
    core::setShown(key.get(), false);
    life = kLives;
    canDamaged = canReset = canJump = true;
    isDead = stopColumn = false;
    columnMoveLeft = columnMove = true;
    anim = gameObject()->getComponent<eng::Animator>();
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    speed = kRunSpeed;
}

// False when either object is missing, and then he keeps hiding once the sweep ends and never
// drops.
bool Wolf::columnAtMid() const {
    return column && columnMid && eng::approxEqual(column->transform().position(), columnMid->transform().position());
}

void Wolf::Update() {
    if (isDead) {
        die();
        return;
    }
    // The column moves first, so on the frame it reaches the middle hide already stands aside and
    // holdBody lets him drop from the spot drawn the frame before.
    moveColumn();
    hide();
    holdBody();
    run();
    anim->setBool("grounded", grounded);

    // canReset lets one fall start one wave: he stays frozen below the limit through the sweep,
    // and without it a new timer would start every frame. hide arms it again during the glide.
    if (transform().position().y < kWaveDepth && canReset) {
        stopColumn = false;
        columnMoveLeft = columnMove = true;
        canReset = false;
    }

    takeHits();
}

void Wolf::moveColumn() {
    const float dt = eng::Time::deltaTime();
    if (columnMove) {
        // stopColumn means the timer has been started, so a sweep gets just one.
        if (!stopColumn) {
            startSequence("FreezeColumn", FreezeColumn());
            stopColumn = true;
        }
        columnSpeed = kSweepSpeed;
        if (!column) return;
        if (const eng::Ref<eng::GameObject>& end = columnMoveLeft ? columnLeft : columnRight)
            core::stepTowards(column->transform(), end->transform().position(), columnSpeed * dt);
        const eng::Vec3 at = column->transform().position();
        if (columnLeft && eng::approxEqual(at, columnLeft->transform().position())) columnMoveLeft = false;
        else if (columnRight && eng::approxEqual(at, columnRight->transform().position())) columnMoveLeft = true;
    } else {
        // From 6 the speed loses 4 a second, so it reaches about 2 after one second and then
        // holds.
        if (columnSpeed > kGlideSlowest) columnSpeed -= kGlideBraking * dt;
        if (column && columnMid) core::stepTowards(column->transform(), columnMid->transform().position(), columnSpeed * dt);
    }
}

void Wolf::hide() {
    if (columnMove || columnAtMid()) return;
    canReset = true;
    const int r = core::randomRange(0, kSpots);
    if (r < static_cast<int>(pos.size()) && pos[static_cast<size_t>(r)])
        transform().setPosition(pos[static_cast<size_t>(r)]->transform().position());
}

void Wolf::holdBody() {
    // Only a column at rest lets him drop: one sweeping past the middle does not.
    if (columnMove || !columnAtMid() || grounded) {
        // On the ground he is frozen too, since run moves the transform directly.
        rb->setConstraints(eng::Constraints::FreezeAll);
        return;
    }
    // Dropping: straight down, and he picks his side as he falls.
    if (eng::GameObject* hero = eng::findWithTag("Player")) {
        const float heroX = hero->transform().position().x, x = transform().position().x;
        if (heroX < x) runLeft = true;
        else if (heroX > x) runLeft = false;
    }
    rb->setConstraints(eng::Constraints::FreezePositionX | eng::Constraints::FreezeRotation);
}

void Wolf::run() {
    if (!grounded) return;
    core::face(transform(), runLeft);
    const eng::Vec3 at = transform().position();
    core::stepTowards(transform(), at + eng::Vec3(runLeft ? -1.0f : 1.0f, 0, 0), speed * eng::Time::deltaTime());
}

// canDamaged takes one life per stomp however long the flag stays set; ExitDamage clears the flag
// after a second, and the other branch then restores speed, collider and canDamaged.
void Wolf::takeHits() {
    auto* box = gameObject()->getComponent<eng::BoxCollider2D>();
    if (Controller2D::bossDamaged) {
        speed = 0;
        box->setEnabled(false);
        anim->setBool("damaged", true);
        if (canDamaged) {
            play(damagedClip);
            --life;
            startSequence("ExitDamage", ExitDamage());
            canDamaged = false;
        }
    } else {
        speed = kRunSpeed;
        box->setEnabled(true);
        anim->setBool("damaged", false);
        canDamaged = true;
    }
    if (life <= 0) isDead = true;
}

// Runs every frame once he is beaten, so canJump guards the sound, the key timer and the push. The
// constraints must be lifted before the force, or the frozen body would not leap.
void Wolf::die() {
    if (soundManager) eng::destroy(soundManager.get());
    speed = 0;
    rb->setConstraints(eng::Constraints::None);
    anim->setTrigger("death");
    if (canJump) {
        play(deathClip);
        startSequence("KeyActive", KeyActive());
        rb->addForce({0, kDeathLeap});
        canJump = false;
    }
    if (feet) eng::destroy(feet.get());
}

void Wolf::play(const eng::AudioClip& clip) { gameObject()->getComponent<eng::AudioSource>()->playOneShot(clip); }

eng::Sequence Wolf::FreezeColumn() {
    co_await eng::Wait(static_cast<float>(core::randomRange(kMinSweep, kMaxSweep)));
    columnMove = false;
}

eng::Sequence Wolf::ExitDamage() {
    co_await eng::Wait(kHitTime);
    Controller2D::bossDamaged = false;
}

eng::Sequence Wolf::KeyActive() {
    co_await eng::Wait(kKeyDelay);
    core::setShown(key.get(), true);
    play(keyClip);
}

void Wolf::OnCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject->compareTag("Ground")) grounded = true;
}

// Running off the edge clears grounded; with the column at rest holdBody then lets him fall, and
// Update sees him pass kWaveDepth.
void Wolf::OnCollisionExit(const eng::Collision& collision) {
    if (collision.gameObject->compareTag("Ground")) grounded = false;
}

/*
 * Rides the skater round his track points and takes a life when Controller2D::bossDamaged is
 * raised. Once canStart is set, each Update() steps him along in ride(), lets actAtPoint() act on
 * the point just reached, then handles a hit. At the two throw points speed drops to 0, and a
 * timed sequence, AfterThrow(), AfterThrow2() or OutState(), has to set it again before he moves
 * on.
 */
#include "bosses/Skater.h"

#include <algorithm>
#include <string>

#include "core/Enemies.h"
#include "core/ObjectSwitches.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "heroes/Controller2D.h"

namespace {
// An empty string means the list fits; both lists must have exactly kPoints entries, as pos[i] and
// move[i] describe the same point.
template <class T>
std::string needsTen(const std::vector<T>& list, const char* what) {
    if (list.size() == static_cast<size_t>(Skater::kPoints)) return "";
    return "needs " + std::to_string(Skater::kPoints) + " " + what + ", one per track point, got " +
           std::to_string(list.size());
}
}  // namespace

void Skater::Fields(eng::FieldList<Skater>& f) {
    f.needs<eng::Animator>()
        .needs<eng::SpriteRenderer>()
        .needs<eng::BoxCollider2D>()
        .field("key", &Skater::key)
        .field("soundManager", &Skater::soundManager)
        .field("deathClip", &Skater::deathClip)
        .field("damagedClip", &Skater::damagedClip)
        .field("keyClip", &Skater::keyClip)
        .field("pos", &Skater::pos, [](const std::vector<eng::Ref<eng::GameObject>>& p) { return needsTen(p, "points"); })
        .field("move", &Skater::move, [](const std::vector<bool>& m) { return needsTen(m, "entries"); })
        .field("damagedSprite", &Skater::damagedSprite)
        .field("anvilRight", &Skater::anvilRight)
        .field("anvilLeft", &Skater::anvilLeft);
}

void Skater::Awake() {
    core::setShown(key.get(), false);
    isCrated = dead = canStart = false;
    life = kLives;
    // Off until StartGame() ends its delay, as Update() does not handle hits before canStart.
    setColliderEnabled(false);
    renderer = gameObject()->getComponent<eng::SpriteRenderer>();
    anim = gameObject()->getComponent<eng::Animator>();
    if (!move.empty()) move[0] = true;
    startSequence("StartGame", StartGame());
}

eng::Sequence Skater::StartGame() {
    co_await eng::Wait(kStartDelay);
    canStart = true;
    setColliderEnabled(true);
}

void Skater::Update() {
    if (!canStart) {
        renderer->setEnabled(!renderer->enabled());  // he blinks before the fight
        return;
    }
    // The last blink may have left him hidden.
    renderer->setEnabled(true);
    ride();
    actAtPoint();
    if (Controller2D::bossDamaged) takeHit();
}

bool Skater::at(int point) const {
    return point >= 0 && point < static_cast<int>(pos.size()) && pos[static_cast<size_t>(point)] &&
           eng::approxEqual(transform().position(), pos[static_cast<size_t>(point)]->transform().position());
}

// Reaching point i clears move[i] and sets move[i + 1]; the last point sets move[0] again. At
// point 4, say, move[5] becomes the goal. The flags are turned even when speed is 0, so after a
// throw he needs only his speed back to go on. A point left unset cannot be reached, and he stops
// before it.
void Skater::ride() {
    const int count = static_cast<int>(std::min(pos.size(), move.size()));
    if (count == 0) return;
    if (at(count - 1)) move[0] = true;  // round again
    for (int i = 0; i < count; ++i) {
        if (!at(i)) continue;
        move[static_cast<size_t>(i)] = false;
        if (i + 1 < count) move[static_cast<size_t>(i + 1)] = true;
    }
    for (int i = 0; i < count; ++i)
        if (move[static_cast<size_t>(i)] && pos[static_cast<size_t>(i)])
            core::stepTowards(transform(), pos[static_cast<size_t>(i)]->transform().position(),
                              speed * eng::Time::deltaTime());
}

// Relies on ride() having just run: its step lands him on the point, this acts in the same frame,
// and the next ride() takes him off again. At a throw point he stands still, so the branch is
// entered on every frame of the stop.
void Skater::actAtPoint() {
    if (at(0)) {
        anim->setTrigger("rise");
    } else if (at(1)) {
        anim->setTrigger("climb");
    } else if (at(kRightThrow)) {
        throwAt(kRightThrow, anvilRight, "AfterThrow");
    } else if (at(3)) {
        transform().setLocalScale({1, 1, 1});
        anim->setTrigger("descend");
    } else if (at(4)) {
        // Arms the next throw: isCrated allows one anvil per stop and is cleared here, on the way
        // between the throws.
        isCrated = false;
        transform().setLocalScale({-1, 1, 1});
        anim->setTrigger("idle");
    } else if (at(5)) {
        anim->setTrigger("rise");
    } else if (at(6)) {
        anim->setTrigger("climb");
    } else if (at(kLeftThrow)) {
        throwAt(kLeftThrow, anvilLeft, "AfterThrow2");
    } else if (at(8)) {
        transform().setLocalScale({-1, 1, 1});
        anim->setTrigger("descend");
    } else if (at(9)) {
        isCrated = false;
        transform().setLocalScale({1, 1, 1});
        anim->setTrigger("idle");
    }
}

// Called on every frame of the stop. Setting speed to 0 each time does not undo endThrow(), since
// ride() runs first and carries him off the point before this is reached again.
void Skater::throwAt(int point, const eng::Prefab& anvil, const char* after) {
    speed = 0;
    // Stunned or beaten he stays put: the stun's end sends him on.
    const bool held = dead || sequenceRunning("OutState");
    // Keeps the trigger and the timer from being set anew while the throw plays.
    if (!held && anim->currentStateName() != kThrowState) {
        anim->setTrigger("throw");
        startSequence(after, point == kRightThrow ? AfterThrow() : AfterThrow2());
    }
    if (!isCrated) {
        if (!anvil.empty()) eng::instantiate(anvil, transform().position(), 0);
        isCrated = true;
    }
}

eng::Sequence Skater::AfterThrow() {
    co_await eng::Wait(kThrowTime);
    endThrow(1);
}

eng::Sequence Skater::AfterThrow2() {
    co_await eng::Wait(kThrowTime);
    endThrow(-1);
}

// Over the coping and down the wall, upside down.
void Skater::endThrow(float xScale) {
    speed = kRideSpeed;
    anim->setTrigger("climb");
    transform().setLocalScale({xScale, -1, 1});
}

void Skater::takeHit() {
    play(damagedClip);
    --life;
    // A throw's end still to come would send him riding on before the stun
    // or his fall is over; the stun's end takes its place.
    stopSequence("AfterThrow");
    stopSequence("AfterThrow2");
    if (life <= 0) {
        if (soundManager) eng::destroy(soundManager.get());
        anim->setTrigger("death");
        setColliderEnabled(false);
        speed = 0;
        if (!dead) {
            play(deathClip);
            startSequence("Jump", Jump());
            dead = true;
        }
    } else {
        // OutState() turns the animator back on; until then damagedSprite shows.
        anim->setEnabled(false);
        renderer->sprite = damagedSprite;
        speed = 0;
        setColliderEnabled(false);
        startSequence("OutState", OutState());
    }
    // Lowered once handled, or the next Update() would take another life for the same hit.
    Controller2D::bossDamaged = false;
}

eng::Sequence Skater::OutState() {
    co_await eng::Wait(kStunTime);
    anim->setEnabled(true);
    speed = kRideSpeed;
    setColliderEnabled(true);
    // Stunned in the air over a coping: he goes on as the throw would have.
    if (at(kRightThrow)) endThrow(1);
    else if (at(kLeftThrow)) endThrow(-1);
}

eng::Sequence Skater::Jump() {
    co_await eng::Wait(kLeapDelay);
    anim->setEnabled(false);
    // The leap needs a Rigidbody2D, which Fields() does not list as needed; without one only the
    // leap is left out and the key still shows.
    if (auto* rb = gameObject()->getComponent<eng::Rigidbody2D>()) {
        rb->setConstraints(eng::Constraints::None);
        rb->addForce(kLeap);
    }
    co_await eng::Wait(kKeyDelay);
    core::setShown(key.get(), true);
    play(keyClip);
}

void Skater::setColliderEnabled(bool on) { gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(on); }

void Skater::play(const eng::AudioClip& clip) {
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>(); audio && !clip.empty()) audio->playOneShot(clip);
}

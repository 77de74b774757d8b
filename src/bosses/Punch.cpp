/*
 * Moves one fist through slide, launch, hold and pull. Cycle() sets the flags and the speed by
 * time, and Update() turns them into steps towards a goal. The whole run takes 4.1 to 4.26 s,
 * after which the punch removes itself; Vantor::life at 0 or below removes it earlier.
 */
#include "bosses/Punch.h"

#include "bosses/Vantor.h"
#include "core/Enemies.h"
#include "core/Random.h"
#include "core/Vectors.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/runtime/Engine.h"

void Punch::Fields(eng::FieldList<Punch>& f) {
    f.needs<eng::Animator>()
        .needs<eng::AudioSource>()
        .field("startPos", &Punch::startPos)
        .field("midPos", &Punch::midPos)
        .field("right", &Punch::right)
        .field("parent", &Punch::parent)
        .field("punchClip", &Punch::punchClip);
}

void Punch::Awake() {
    if (eng::GameObject* side = eng::find(right ? kLeftSide : kRightSide); side && parent)
        parent->transform().setPosition(side->transform().position());
    speed = 0;
    cycleStarted = moveMid = launch = reset = false;
}

void Punch::Update() {
    eng::Transform& t = transform();
    const float step = speed * eng::Time::deltaTime();
    if (moveMid && midPos) core::stepTowards(t, midPos->transform().position(), step);
    if (midPos && core::samePosition(t.position(), midPos->transform().position())) moveMid = false;
    if (launch) {
        // The goal is set one unit ahead of the fist each frame, so the shot has no fixed end; at
        // speed 15 it covers about 1.5 to 3.9 units before Cycle() stops it.
        const eng::Vec3 at = t.position();
        core::stepTowards(t, {at.x + (right ? 1.0f : -1.0f), at.y, 0}, step);
    }
    if (reset && startPos) core::stepTowards(t, startPos->transform().position(), step);
    if (startPos && core::samePosition(t.position(), startPos->transform().position())) {
        reset = false;
        gameObject()->getComponent<eng::Animator>()->setBool("punching", false);
    }
    if (!cycleStarted) {
        startSequence("Cycle", Cycle());
        cycleStarted = true;
    }
    if (Vantor::life <= 0) removePunch();
}

eng::Sequence Punch::Cycle() {
    // At speed 2 for 1 s the slide covers 2 units, so midPos must lie within that for moveMid to
    // be off before the launch.
    moveMid = true;
    speed = kSlideSpeed;
    co_await eng::Wait(kSlideTime);
    launch = true;
    speed = kLaunchSpeed;
    co_await eng::Wait(core::randomRange(kLaunchShortest, kLaunchLongest));
    launch = false;
    speed = 0;
    gameObject()->getComponent<eng::AudioSource>()->playOneShot(punchClip);
    gameObject()->getComponent<eng::Animator>()->setBool("punching", true);
    co_await eng::Wait(kHoldTime);
    reset = true;
    speed = kPullSpeed;
    co_await eng::Wait(kPullTime);
    removePunch();
}

void Punch::removePunch() {
    // Without a root, the fist itself goes.
    eng::destroy(parent ? parent.get() : gameObject());
}

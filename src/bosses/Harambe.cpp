/*
 * Runs a fight measured in dead monkeys rather than in hits. Landings, reported by
 * OnCollisionEnter(), drop monkeys and start the camera shake; Monkey::killCount then decides in
 * Update() which platforms fall and when die() runs. Cycle() roars once and leaps twice, and
 * grounded and cyclePlayed make Update() wait for both a landing and the sequence's end before the
 * next round. The static fields it shares with other classes outlive this object, so Awake() sets
 * them back.
 */
#include "bosses/Harambe.h"

#include <string>

#include "core/Motion.h"
#include "core/ObjectSwitches.h"
#include "core/Random.h"
#include "enemies/Monkey.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/runtime/Engine.h"
#include "heroes/Controller2D.h"

namespace {

// An empty string means the list is long enough. With N = 3 and two drop spots the text is "needs
// at least 3 drop spots, got 2".
template <size_t N>
std::string atLeast(size_t size, const char* what) {
    if (size >= N) return "";
    return "needs at least " + std::to_string(N) + " " + what + ", got " + std::to_string(size);
}

}  // namespace

void Harambe::Fields(eng::FieldList<Harambe>& f) {
    using Objects = std::vector<eng::Ref<eng::GameObject>>;
    f.needs<eng::Rigidbody2D>()
        .needs<eng::Animator>()
        .field("shakeClip", &Harambe::shakeClip)
        .field("deathClip", &Harambe::deathClip)
        .field("keyClip", &Harambe::keyClip)
        .field("roarClip", &Harambe::roarClip)
        .field("key", &Harambe::key)
        .field("soundManager", &Harambe::soundManager)
        .field("cam", &Harambe::cam)
        .field("monkey", &Harambe::monkey)
        .field("monkeyPos", &Harambe::monkeyPos,
               [](const Objects& spots) { return atLeast<kDropSpots>(spots.size(), "drop spots"); })
        .field("platform", &Harambe::platform,
               [](const Objects& p) { return atLeast<kDeathCount / 2>(p.size(), "platforms"); });
}

void Harambe::Awake() {
    // The camera and the music live inside the level kit, where a level's
    // own references cannot reach: found by their names when not given.
    if (!cam) cam = eng::find(kCameraName);
    if (!soundManager) soundManager = eng::find(kMusicName);
    core::setShown(key.get(), false);
    canJump = true;
    Monkey::killCount = 0;
    // Landing on him counts for nothing, so no boss after him may find the
    // flag raised from this fight.
    Controller2D::bossDamaged = false;
    camPosY = cam ? cam->transform().position().y : 0;
    canStart = cyclePlayed = camShake = false;
    camUp = true;
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    anim = gameObject()->getComponent<eng::Animator>();
    startSequence("CanStart", CanStart());
}

eng::Sequence Harambe::CanStart() {
    co_await eng::Wait(kStartDelay);
    canStart = true;
}

void Harambe::Update() {
    // A round lasts 0.5 + 1.5 + 0.2 + 2.5 + 0.2 + 5 = 9.9 s, and the next one starts only with him
    // on a platform.
    if (canStart && grounded && !cyclePlayed) {
        startSequence("Cycle", Cycle());
        cyclePlayed = true;
    }
    moveCamera();
    // Reached, not equal: two monkeys dying in one frame may step over a count.
    for (const PlatformFall& fall : kFalls)
        if (Monkey::killCount >= fall.kills) dropPlatform(fall.platform);
    // Runs again every frame from the eighth kill on, so a Cycle() started above in the same
    // Update() is stopped at once.
    if (Monkey::killCount >= kDeathCount) die();
    Controller2D::bossDamaged = false;
}

void Harambe::OnDestroy() { Controller2D::bossDamaged = false; }

// Changes only the height, taking x and z from the camera's present position. A shake moves it
// between camPosY - 0.05 and camPosY + 0.05, turning when an end is reached; once camShake is off
// the height jumps straight back to camPosY.
void Harambe::moveCamera() {
    if (!cam) return;
    eng::Transform& t = cam->transform();
    const eng::Vec3 at = t.position();
    if (!camShake) {
        if (at.y != camPosY) t.setPosition({at.x, camPosY, at.z});
        return;
    }
    const eng::Vec3 high{at.x, camPosY + kShakeHeight, at.z};
    const eng::Vec3 low{at.x, camPosY - kShakeHeight, at.z};
    t.setPosition(core::moveTowards(at, camUp ? high : low, kShakeSpeed * eng::Time::deltaTime()));
    if (eng::approxEqual(t.position(), high)) camUp = false;
    else if (eng::approxEqual(t.position(), low)) camUp = true;
}

void Harambe::dropPlatform(int index) {
    if (index < 0 || index >= static_cast<int>(platform.size())) return;
    eng::GameObject* p = platform[static_cast<size_t>(index)].get();
    auto* body = p ? p->getComponent<eng::Rigidbody2D>() : nullptr;
    // Doubles as the record of what has fallen: Update() asks for the same platforms every frame,
    // at 5 kills for 3 and 2, and a body no longer kinematic is left alone, so its sound is
    // started once.
    if (!body || !body->isKinematic()) return;  // gone, or already falling
    core::setAnimatorOn(p, true);
    body->setKinematic(false);
    if (auto* audio = p->getComponent<eng::AudioSource>()) audio->play();
}

void Harambe::die() {
    stopSequence("Cycle");
    stopSequence("StopShake");
    camShake = false;
    anim->setTrigger("death");
    // What stands above repeats each frame and ends a shake begun by a landing after his death;
    // what follows, the sound, the leap and the key, must happen once.
    if (!canJump) return;
    play(deathClip);
    if (soundManager) eng::destroy(soundManager.get());
    startSequence("KeyActive", KeyActive());
    rb->addForce({0, kDeathLeapForce});
    canJump = false;
}

void Harambe::play(const eng::AudioClip& clip) {
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(clip);
}

void Harambe::leap(float force) {
    rb->addForce({0, force});
}

eng::Sequence Harambe::Cycle() {
    co_await eng::Wait(0.5f);
    anim->setTrigger("roar");
    play(roarClip);
    co_await eng::Wait(1.5f);
    anim->setTrigger("jump");
    co_await eng::Wait(0.2f);
    leap(kLeapForce);
    co_await eng::Wait(2.5f);
    anim->setTrigger("jump");
    co_await eng::Wait(0.2f);
    leap(kLeapForce);
    co_await eng::Wait(5);
    cyclePlayed = false;
}

eng::Sequence Harambe::StopShake() {
    co_await eng::Wait(kShakeTime);
    camShake = false;
}

eng::Sequence Harambe::KeyActive() {
    co_await eng::Wait(kKeyDelay);
    core::setShown(key.get(), true);
    play(keyClip);
}

void Harambe::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Platform")) return;
    if (canStart) {
        play(shakeClip);
        const int spot = core::randomRange(0, kDropSpots);
        if (spot < static_cast<int>(monkeyPos.size()) && monkeyPos[static_cast<size_t>(spot)] && !monkey.empty())
            eng::instantiate(monkey, monkeyPos[static_cast<size_t>(spot)]->transform().position(), 0);
        camShake = true;
        startSequence("StopShake", StopShake());
        anim->setTrigger("land");
    }
    // Set before the fight starts too: a landing during the 2.5 s delay would otherwise go
    // unnoticed while he stands there, and the first Cycle() would not begin.
    grounded = true;
}

void Harambe::OnCollisionExit(const eng::Collision& collision) {
    if (collision.gameObject->compareTag("Platform")) grounded = false;
}

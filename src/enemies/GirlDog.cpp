/*
 * Takes the dog through a leap, a landing and a run along target. Awake puts her behind the
 * scenery and the first Update pushes her up, while Gravity and Order change her weight and
 * drawing order on timers of their own. Touching "Ground" sets grounded, and from then on Update
 * moves her from point to point until she reaches index kLastPoint and parent is destroyed.
 */
#include "enemies/GirlDog.h"

#include <string>

#include "core/Enemies.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

void GirlDog::Fields(eng::FieldList<GirlDog>& f) {
    f.needs<eng::Rigidbody2D>()
        .needs<eng::Animator>()
        .needs<eng::SpriteRenderer>()
        .field("target", &GirlDog::target,
            [](const std::vector<eng::Ref<eng::GameObject>>& t) -> std::string {
                // Indices start at 0, so index 11 needs twelve points: 12 > 11 passes, while 11
                // points get the message.
                if (t.size() > static_cast<size_t>(kLastPoint)) return "";
                return "needs at least " + std::to_string(kLastPoint + 1) + " points (she is gone at point " +
                       std::to_string(kLastPoint) + "), got " + std::to_string(t.size());
            })
        .field("parent", &GirlDog::parent)
        .field("speed", &GirlDog::speed)
        .field("leapClip", &GirlDog::leapClip);
}

void GirlDog::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    grounded = false;
    canJump = true;
    setOrder(kBehindOrder);
    startSequence("Gravity", Gravity());
}

void GirlDog::setOrder(int order) {
    gameObject()->getComponent<eng::SpriteRenderer>()->sortingOrder = order;
}

eng::Sequence GirlDog::Gravity() {
    // For the first 0.3 s the leap runs under the gravity scale the body came with.
    co_await eng::Wait(kGravityDelay);
    rb->setGravityScale(kLeapGravity);
}

eng::Sequence GirlDog::Order() {
    co_await eng::Wait(kOrderDelay);
    setOrder(kFrontOrder);
}

void GirlDog::Update() {
    // Only Awake sets canJump, so the push, the sound and the Order timer happen once.
    if (canJump) {
        startSequence("Order", Order());
        rb->addForce({0, kLeapForce});
        if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(leapClip);
        canJump = false;
    }
    const int count = static_cast<int>(target.size());
    if (grounded && count > 0) {
        // From here the path moves her transform directly; the freeze keeps forces and gravity
        // from moving the body as well.
        rb->setConstraints(eng::Constraints::FreezeAll);
        if (current < 0 || current >= count) current = 0;
        eng::GameObject* point = target[static_cast<size_t>(current)].get();
        // A missing point is passed over like one she has reached. Moving on takes a frame without
        // a step, and after the last index the count wraps to 0.
        if (point && !eng::approxEqual(transform().position(), point->transform().position()))
            core::stepTowards(transform(), point->transform().position(), speed * eng::Time::deltaTime());
        else
            current = (current + 1) % count;
    }
    // Her position is compared after the step above, so she goes in the same frame in which she
    // arrives.
    if (count > kLastPoint) {
        eng::GameObject* last = target[kLastPoint].get();
        if (last && eng::approxEqual(transform().position(), last->transform().position()) && parent)
            eng::destroy(parent.get());
    }
    if (core::inEnemyDeath(anim_.get())) speed = 0;
}

void GirlDog::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject->compareTag("Ground")) return;
    // Nothing clears this when she leaves the ground, so one landing is enough for the whole run.
    grounded = true;
    anim_->setTrigger("run");
}

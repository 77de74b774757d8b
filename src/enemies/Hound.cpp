/*
 * Holds the hound kinematic until a ray finds the hero, then lets gravity drop it and walks it
 * left while it touches ground. Update does the looking, the release and the charge, while the
 * collision callbacks supply the grounded flag it reads. Nothing makes the body kinematic again,
 * so one sighting is enough.
 */
#include "enemies/Hound.h"

#include "core/Enemies.h"
#include "core/ObjectSwitches.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"

void Hound::Fields(eng::FieldList<Hound>& f) {
    f.needs<eng::Rigidbody2D>()
        .needs<eng::Animator>()
        .needs<eng::BoxCollider2D>()
        .field("offSet", &Hound::offSet)
        .field("dropClip", &Hound::dropClip);
}

void Hound::Awake() {
    anim_ = gameObject()->getComponent<eng::Animator>();
    speed = kChargeSpeed;
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    rb->setKinematic(true);
    grounded = false;
}

void Hound::Update() {
    const eng::Vec3 at = transform().position();
    // Down is taken from the hound's own up axis, so the ray turns with its rotation.
    const eng::Vec2 down = -transform().transformVector({0, 1}).normalized();
    playerFound = static_cast<bool>(
        eng::physics2d::raycast({at.x - offSet, at.y}, down, kSightLength, core::playerLayer()));
    if (playerFound) {
        rb->setKinematic(false);
        rb->setGravityScale(kDropGravity);
        // The hero can stay in the ray for many frames; barked_ keeps the clip to the first.
        if (!barked_)
            if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(dropClip);
        barked_ = true;
    }
    // The goal is always one unit further left, so the charge has no end point.
    if (grounded) core::stepTowards(transform(), {at.x - 1, at.y, 0}, speed * eng::Time::deltaTime());
    if (core::inEnemyDeath(anim_.get())) {
        speed = 0;
        rb->setConstraints(eng::Constraints::FreezeAll);
    }
    anim_->setBool("grounded", grounded);
}

void Hound::OnCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject->compareTag("Ground")) grounded = true;
    if (collision.gameObject->compareTag("Border")) {
        gameObject()->getComponent<eng::BoxCollider2D>()->setEnabled(false);
        if (eng::GameObject* first = core::childOf(gameObject(), 0)) eng::destroy(first);
    }
}

void Hound::OnCollisionExit(const eng::Collision& collision) {
    if (collision.gameObject->compareTag("Ground")) grounded = false;
}

/*
 * Freezes the sign's body for 1.5 seconds and then lets it fall; the first touch of the ground
 * plays a sound, pushes it up once and shows the continue offer.
 */
#include "flow/GameOver.h"

#include "core/ObjectSwitches.h"
#include "engine/audio/AudioSource.h"

namespace {
constexpr float kHangSeconds = 1.5f;
constexpr float kBounceForce = 100;
}  // namespace

void GameOver::Fields(eng::FieldList<GameOver>& f) {
    f.needs<eng::Rigidbody2D>().field("bounceClip", &GameOver::bounceClip).field("watchVideo", &GameOver::watchVideo);
}

void GameOver::Awake() {
    canJump = true;
    // Used below without a null check, so the object must carry the body that Fields asks for.
    rb = gameObject()->getComponent<eng::Rigidbody2D>();
    rb->setConstraints(eng::Constraints::FreezeAll);
    startSequence("Delay", Delay());
    core::setShown(watchVideo.get(), false);
}

eng::Sequence GameOver::Delay() {
    co_await eng::Wait(kHangSeconds);
    rb->setConstraints(eng::Constraints::None);
}

void GameOver::OnCollisionEnter(const eng::Collision& collision) {
    if (!canJump || !collision.gameObject || !collision.gameObject->compareTag("Ground")) return;
    if (auto* audio = gameObject()->getComponent<eng::AudioSource>()) audio->playOneShot(bounceClip);
    rb->addForce({0, kBounceForce});
    core::setShown(watchVideo.get(), true);
    // Later landings stop at the check above, so the sign gets a single push.
    canJump = false;
}

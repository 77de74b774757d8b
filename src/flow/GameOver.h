#pragma once
// The game-over sign: it hangs still, then drops, and its first bounce on the
// ground brings in the offer to continue.
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class GameOver : public eng::Behaviour {
public:
    eng::Ref<eng::Rigidbody2D> rb;  // the sign's own body
    bool canJump = false;           // has not bounced yet
    eng::AudioClip bounceClip;
    eng::Ref<eng::GameObject> watchVideo;  // the continue offer

    static void Fields(eng::FieldList<GameOver>& f);

    void Awake() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    eng::Sequence Delay();
};

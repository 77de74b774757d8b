#pragma once
// The on-screen jump button. A press asks for one jump; releasing it cuts a
// rising jump short, so a tap jumps low and a hold jumps high.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class JumpButton : public eng::Behaviour {
public:
    static inline bool scaleJump = false;  // jump request
    static inline bool canJump = false;    // one request per press

    eng::AudioClip jumpClip;
    eng::Sprite normal, pressed;

    static void Fields(eng::FieldList<JumpButton>& f);

    void Awake() override;
    void OnDisable() override;

    void EnterJump();
    void ExitJump();

private:
    void release();
    void show(const eng::Sprite& sprite);
};

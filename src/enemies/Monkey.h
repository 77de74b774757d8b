#pragma once
// A monkey of the gorilla fight: drops in, runs left no faster than 1 unit
// a second, and is gone 5 s later. Each one killed counts towards
// `killCount`, which the gorilla reads; from the eighth kill on, every
// monkey goes. Its art faces left at scale +1.
#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Monkey : public eng::Behaviour {
public:
    static inline int killCount = 0;  // monkeys killed in the gorilla fight

    static constexpr int kClearCount = 8;  // kills that end the fight
    static constexpr float kMaxLeftSpeed = 1;
    static constexpr float kLifetime = 5;
    static constexpr float kClearDelay = 0.3f;

    bool grounded = false;
    eng::Ref<eng::Rigidbody2D> rb;
    bool canCount = true;  // this monkey's death is still to be counted
    eng::AudioClip dropClip;   // its chatter as it drops in
    eng::AudioClip deathClip;  // its squeal when stomped

    static void Fields(eng::FieldList<Monkey>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;

private:
    eng::Ref<eng::Animator> anim_;
    // Each removal is asked for once: the first request is the one that counts.
    bool lifetimeSet_ = false;
    bool clearSet_ = false;
};

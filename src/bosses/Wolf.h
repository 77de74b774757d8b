#pragma once
// The wolf: fights in waves. A column sweeps the arena for 3 to 5 s, then
// glides to the middle; meanwhile the wolf hides at one of four spots,
// another every frame. Once the column rests he drops, lands and charges at
// 5 a second towards the side where the hero was, until he runs off the
// arena and falls below y -5, which starts the next wave. Three stomps beat
// him; then the music goes, he leaps and falls, and the boss key comes out.
// His art faces left at +1.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Wolf : public eng::Behaviour {
public:
    static constexpr int kSpots = 4;
    static constexpr int kLives = 3;
    static constexpr float kRunSpeed = 5;
    static constexpr float kSweepSpeed = 6;
    static constexpr float kGlideSlowest = 2;
    static constexpr float kGlideBraking = 4;  // units a second, each second
    static constexpr int kMinSweep = 3, kMaxSweep = 6;  // whole seconds; the upper bound is never drawn
    static constexpr float kWaveDepth = -5;    // falling below this starts the next wave
    static constexpr float kHitTime = 1;
    static constexpr float kDeathLeap = 300;
    static constexpr float kKeyDelay = 5;

    eng::Ref<eng::GameObject> column;
    eng::Ref<eng::GameObject> columnLeft, columnMid, columnRight;
    bool columnMoveLeft = true;
    bool columnMove = true;
    bool stopColumn = false;
    float columnSpeed = 0;
    std::vector<eng::Ref<eng::GameObject>> pos;  // hiding spots 0 to 3
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::Animator> anim;
    bool grounded = false;
    bool runLeft = false;
    float speed = kRunSpeed;
    int life = kLives;
    bool canDamaged = true;
    bool isDead = false;
    bool canReset = true;
    bool canJump = true;
    eng::Ref<eng::GameObject> feet;
    eng::Ref<eng::GameObject> key;
    eng::Ref<eng::GameObject> soundManager;
    eng::AudioClip damagedClip, deathClip, keyClip;

    static void Fields(eng::FieldList<Wolf>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;

    bool columnAtMid() const;

private:
    eng::Sequence FreezeColumn();
    eng::Sequence ExitDamage();
    eng::Sequence KeyActive();

    void moveColumn();
    void hide();
    void holdBody();
    void run();
    void takeHits();
    void die();
    void play(const eng::AudioClip& clip);
};

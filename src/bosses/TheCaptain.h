#pragma once
// The captain: hops between six ledges and walks to and fro on each. Three
// stomps beat him; after each of the first two he floats up to a hover
// point, drops a barrel and falls back into the fight. Beaten, he stops
// the music, leaps out of the arena and the boss key appears.
#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class TheCaptain : public eng::Behaviour {
public:
    static constexpr int kLedges = 6;
    static constexpr int kHighLedge = 5;  // the long ledge; never one-way
    static constexpr int kLives = 3;
    static constexpr float kWalkSpeed = 2;
    static constexpr float kUpSpeed = 5;
    static constexpr float kFeetMargin = 0.3f;
    static constexpr float kStartDelay = 3;
    static constexpr float kHideDelay = 1;
    static constexpr float kHoverTime = 3;
    static constexpr float kDeathLeapDelay = 2;
    static constexpr float kDeathLeap = 300;
    static constexpr float kKeyDelay = 3.5f;
    // The walking ends of each ledge, from the centre of its collider.
    struct Ends {
        float left, right;
    };
    static constexpr std::array<Ends, kLedges> kWalkEnds{
        {{-0.3f, 0.75f}, {-0.75f, 0.75f}, {-0.75f, 0.3f}, {-0.75f, 0.75f}, {-0.75f, 0.75f}, {-2.7f, 2.7f}}};

    bool canPlayClip = true;
    eng::AudioClip damagedClip, deathClip, keyClip;
    eng::Ref<eng::GameObject> key;           // the boss key, shown when he is beaten
    eng::Ref<eng::GameObject> soundManager;  // the level's music, removed when he dies
    std::vector<bool> onPlatform = std::vector<bool>(kLedges, false);
    std::vector<eng::Ref<eng::GameObject>> platform;  // ledges 0 to 5, each with a box collider
    eng::Ref<eng::Rigidbody2D> rb;
    float colliderYMin = 0;
    bool grounded = false;
    bool left = true;
    float speed = kWalkSpeed;
    eng::Ref<eng::GameObject> airPos;
    eng::Ref<eng::GameObject> feet;
    bool canHide = true;
    float upSpeed = 0;
    eng::Ref<eng::Animator> anim;
    int life = kLives;
    bool isDead = false;
    bool canStart = false;
    eng::Ref<eng::GameObject> posL, posR;
    eng::Prefab barrelLeft, barrelRight;
    bool isCrated = false;

    static void Fields(eng::FieldList<TheCaptain>& f);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;

private:
    eng::Sequence CanStart();
    eng::Sequence GoDown();
    eng::Sequence Hide();
    eng::Sequence Death();
    eng::Sequence Jump();
    eng::Sequence JumpLeft();
    eng::Sequence JumpRight();
    eng::Sequence JumpHigh();

    void dropBarrel();
    void makeLedgesOneWay();
    void patrolLedges();
    void takeHit();
    void stopJumps();
    void setColliderEnabled(bool on);
    eng::BoxCollider2D* ledgeBox(int ledge) const;
};

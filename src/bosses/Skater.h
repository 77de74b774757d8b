#pragma once
// The skater rides a closed track of ten points round a half-pipe: up a
// bank, up the wall, an anvil thrown from the air over each coping, down
// the other side and round again. Each stomp stuns him for a second; the
// third beats him: the music stops, he leaps and falls away, and the boss
// key shows itself.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Skater : public eng::Behaviour {
public:
    static constexpr int kPoints = 10;
    static constexpr int kRightThrow = 2;  // where anvilRight leaves him
    static constexpr int kLeftThrow = 7;   // where anvilLeft leaves him
    static constexpr float kRideSpeed = 4;
    static constexpr int kLives = 3;
    static constexpr float kStartDelay = 4;
    static constexpr float kThrowTime = 0.35f;
    static constexpr float kStunTime = 1;
    static constexpr float kLeapDelay = 3;
    static constexpr eng::Vec2 kLeap{0, 300};
    static constexpr float kKeyDelay = 2.5f;
    static constexpr const char* kThrowState = "SkaterThrow";

    eng::Ref<eng::GameObject> key;           // the boss key, hidden until he is beaten
    eng::Ref<eng::GameObject> soundManager;  // the level's music, removed when he dies
    eng::AudioClip deathClip, damagedClip, keyClip;
    std::vector<eng::Ref<eng::GameObject>> pos;        // track points 0 to 9
    std::vector<bool> move = std::vector<bool>(kPoints, false);  // riding towards point i
    float speed = kRideSpeed;
    eng::Ref<eng::Animator> anim;
    eng::Sprite damagedSprite;  // shown while he is stunned
    eng::Ref<eng::SpriteRenderer> renderer;
    int life = kLives;
    bool canStart = false;   // the opening wait is over
    eng::Prefab anvilRight;  // thrown at point 2
    eng::Prefab anvilLeft;   // thrown at point 7
    bool isCrated = false;   // this throw point's anvil is out
    bool dead = false;

    static void Fields(eng::FieldList<Skater>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence StartGame();
    eng::Sequence AfterThrow();
    eng::Sequence AfterThrow2();
    eng::Sequence OutState();
    eng::Sequence Jump();

    bool at(int point) const;
    void ride();
    void actAtPoint();
    void throwAt(int point, const eng::Prefab& anvil, const char* after);
    void endThrow(float xScale);
    void takeHit();
    void setColliderEnabled(bool on);
    void play(const eng::AudioClip& clip);
};

#pragma once
// The gorilla of the jungle. He cannot be hurt: he roars and leaps, and
// every landing shakes the camera and drops a monkey from one of three
// spots. The monkeys killed (`Monkey::killCount`) bring down the arena's
// platforms one by one, and at the eighth the last one falls with him, the
// music stops and, 5 s later, the boss key shows.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Harambe : public eng::Behaviour {
public:
    static constexpr float kStartDelay = 2.5f;
    static constexpr float kLeapForce = 350;
    static constexpr float kDeathLeapForce = 250;
    static constexpr float kShakeHeight = 0.05f;  // above and below the camera's height
    static constexpr float kShakeSpeed = 4;       // units per second
    static constexpr float kShakeTime = 1.5f;
    static constexpr float kKeyDelay = 5;
    static constexpr int kDropSpots = 3;
    static constexpr int kDeathCount = 8;
    static constexpr const char* kCameraName = "Main Camera";
    static constexpr const char* kMusicName = "SoundManager";

    // Which platform falls once that many monkeys are dead.
    struct PlatformFall {
        int kills;
        int platform;
    };
    static constexpr PlatformFall kFalls[] = {{2, 3}, {4, 2}, {6, 0}, {kDeathCount, 1}};

    eng::AudioClip shakeClip;
    eng::AudioClip deathClip;
    eng::AudioClip keyClip;
    eng::AudioClip roarClip;
    eng::Ref<eng::GameObject> key;           // the boss key, hidden until he is beaten
    eng::Ref<eng::GameObject> soundManager;  // the level's music, removed when he dies
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::Animator> anim;
    bool canStart = false;
    bool cyclePlayed = false;
    bool grounded = false;
    eng::Ref<eng::GameObject> cam;  // shaken, and held at its height
    eng::Prefab monkey;
    std::vector<eng::Ref<eng::GameObject>> monkeyPos;  // drop spots 0 to 2
    bool camShake = false;
    bool camUp = true;
    float camPosY = 0;
    std::vector<eng::Ref<eng::GameObject>> platform;  // the arena's four platforms
    bool canJump = true;                              // his death is still to be handled

    static void Fields(eng::FieldList<Harambe>& f);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;

private:
    eng::Sequence CanStart();
    eng::Sequence Cycle();
    eng::Sequence StopShake();
    eng::Sequence KeyActive();
    void leap(float force);
    void moveCamera();
    void dropPlatform(int index);
    void die();
    void play(const eng::AudioClip& clip);
};

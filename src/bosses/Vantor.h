#pragma once
// The villain, fought at the end of the game. He pops up at one of two
// spots, shows himself and sinks away again, over and over; a hero who lands
// on him while he is fully out hurts him, once per show. Three hits beat him.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class Vantor : public eng::Behaviour {
public:
    static constexpr int kLives = 3;
    static constexpr int kSpots = 2;  // only the first two spots are used
    static constexpr float kStartDelay = 3;
    static constexpr float kHiddenTime = 2;
    static constexpr float kShowTime = 2.5f;
    static constexpr float kHurtTime = 1;    // a hurt show stays out this much longer
    static constexpr float kSinkTime = 1;
    static constexpr const char* kHiddenSprite = "Transparent";
    static constexpr const char* kShownSprite = "Vantor_3";
    static constexpr const char* kHurtState = "VantorDamaged";
    static constexpr const char* kMusicName = "SoundManager";

    static inline int life = 0;
    static inline bool canStart = false;
    static inline bool isDead = false;

    eng::Ref<eng::GameObject> soundManager;  // the level's music, removed when he is beaten
    eng::AudioClip damaged;
    eng::AudioClip death;
    std::vector<eng::Ref<eng::GameObject>> pos;  // where he shows himself
    bool shuffle = false;
    eng::Ref<eng::Animator> anim;
    bool canBeDamaged = false;
    bool canPlay = false;

    static void Fields(eng::FieldList<Vantor>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence StartGame();
    eng::Sequence Cycle();

    void relocate();
    void takeHit();
    void play(const eng::AudioClip& clip);
    const std::string& spriteShown() const;
};

#pragma once
// The key scene: five small keys jump out of the hero one after another,
// then a big key appears, trembles and bursts, and what it held (a boss key
// or the door it opens) and a message are shown.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class KeyDemo : public eng::Behaviour {
public:
    static constexpr int kKeys = 5;
    static constexpr float kFirstKeyDelay = 2;
    static constexpr float kKeyInterval = 0.5f;
    static constexpr eng::Vec2 kThrow{250, 350};
    static constexpr float kBigKeyShowTime = 2;
    static constexpr float kTrembleTime = 0.5f;
    static constexpr float kBurstTime = 0.3f;

    eng::Ref<eng::GameObject> canvas;  // shown at the end
    eng::Prefab key;                   // the small key, with a KeyDemoObject and a body
    eng::Ref<eng::GameObject> bigKey;  // animator triggers "idle", "pop"
    eng::Ref<eng::GameObject> bossKey; // what the big key bursts into
    eng::Ref<eng::GameObject> player;
    eng::Ref<eng::GameObject> obj;     // the last small key thrown
    bool isCreated = true;
    int keyCount = 0;
    bool enableBigKey = false;
    eng::AudioClip bigKeyClip, pop;
    eng::Ref<eng::GameObject> leftCol, rightCol;  // walls kept at the screen's edges

    static void Fields(eng::FieldList<KeyDemo>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Begin();
    eng::Sequence Key();
    eng::Sequence BigKey();
    void play(const eng::AudioClip& clip);
};

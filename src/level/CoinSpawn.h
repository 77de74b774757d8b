#pragma once
// The coin chest of the final fight: while the fight runs it opens, throws
// out one coin and shuts again, and waits until that coin has been taken.
// One coin is out at a time across every chest.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class CoinSpawn : public eng::Behaviour {
public:
    static constexpr float kShutTime = 1.5f;
    static constexpr float kOpenTime = 0.75f;
    static constexpr float kThrownTime = 1;
    static constexpr float kClosingTime = 1;
    static constexpr int kKinds = 2;  // the coin is one of the first two templates

    static inline bool isCrated = false;  // a cycle runs or its coin is still out

    std::vector<eng::Prefab> coin;  // the coin templates
    eng::Ref<eng::Animator> anim;

    static void Fields(eng::FieldList<CoinSpawn>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Coin();
};

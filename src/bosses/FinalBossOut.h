#pragma once
// The victory over the villain: the arrow keys let go of the hero, the save
// record is cleared, a curtain falls, a cheer plays, the curtain rises on
// the hero reunited with his friend, and the ending story follows.
#include "engine/io/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class FinalBossOut : public eng::Behaviour {
public:
    static constexpr float kCurtainSpeed = 2;
    static constexpr int kCurtainOrder = 50;  // the curtain comes in front of the fight
    static constexpr float kBeforeCurtain = 3;
    static constexpr float kOverlayTime = 1;
    static constexpr float kCurtainFalls = 1.2f;
    static constexpr float kCheerTime = 2;
    static constexpr float kReunionPlaced = 1;
    static constexpr float kReunionTime = 9;
    static constexpr float kBlackTime = 1;
    static constexpr const char* kHolderObject = "PlayerManager";
    static constexpr const char* kNextScene = "Outro";
    static constexpr const char* kCanvasName = "LevelOverlay";

    eng::Ref<eng::GameObject> curtain;  // with a sprite renderer
    eng::Ref<eng::GameObject> curtainUpPos;
    eng::Ref<eng::GameObject> curtainDownPos;
    eng::Ref<eng::GameObject> fadeScreen;  // shown when the victory begins
    eng::Ref<eng::GameObject> playerEndPos;
    eng::Ref<eng::GameObject> canvas;  // the fight's on-screen controls, hidden for the victory
    eng::Ref<eng::GameObject> lulie;
    eng::Ref<eng::GameObject> black;
    bool moveDown = false;
    bool cycled = false;
    eng::AudioClip congratzClip;

    static void Fields(eng::FieldList<FinalBossOut>& f);

    void Awake() override;
    void Update() override;

private:
    eng::Sequence Cycle();
    void moveCurtain();
    void holdHeroAtReunion();

    // The hero placed for the reunion, until he stands and is held there.
    eng::Ref<eng::GameObject> placedHero_;
};

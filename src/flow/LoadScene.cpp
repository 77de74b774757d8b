/*
 * Turns the saved stage and level into a scene name, shows it for one second, then loads that
 * scene, or the title screen when there is no record.
 */
#include "flow/LoadScene.h"

#include <cstdio>

#include "engine/runtime/Engine.h"
#include "flow/SaveData.h"

namespace {
constexpr float kCardSeconds = 1.0f;
// Where the player goes when the record names no level that can be played.
constexpr const char* kTitleScene = "MainScreen";
}  // namespace

void LoadScene::Fields(eng::FieldList<LoadScene>& f) { f.field("levelText", &LoadScene::levelText); }

void LoadScene::Awake() {
    if (std::optional<GameData> saved = SaveData::LoadGame()) {
        // Stage 2, level 3 gives "2-3", which serves both as the label and as the scene name.
        levelToLoad = std::to_string(saved->stageNo) + "-" + std::to_string(saved->levelNo);
        if (levelText) levelText->text = "LEVEL " + levelToLoad;
    } else {
        std::fprintf(stderr, "the level card found no save record; back to the title screen\n");
        // Empty is the signal by which Load() picks the title screen.
        levelToLoad.clear();
    }
    startSequence("Load", Load());
}

eng::Sequence LoadScene::Load() {
    co_await eng::Wait(kCardSeconds);
    if (levelToLoad.empty()) eng::loadScene(kTitleScene);
    else eng::loadScene(levelToLoad, kTitleScene);
}

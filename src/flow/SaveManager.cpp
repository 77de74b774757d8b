/*
 * Holds the eight values of the current game in memory, and its handlers write them to the save
 * file. Awake() fills them from the file or, without a usable record, writes out its own; after
 * that a handler changes one or more fields and saves the whole record. SaveKey(), SaveCarrot(),
 * SaveLife() and SaveScore() copy their value from Controller2D's static members first. The level
 * card learns of progress through the file, so a save must come before the scene change.
 */
#include "flow/SaveManager.h"

#include "engine/runtime/Engine.h"
#include "flow/SaveData.h"
#include "heroes/Controller2D.h"

namespace {
constexpr int kFirstStage = 1;
constexpr int kFirstLevel = 1;
constexpr int kStartingLives = 3;
constexpr int kLockedDoorStage = 5;
constexpr int kQuadle = 1;
constexpr int kWhirlan = 2;
constexpr int kMewsel = 3;
constexpr int kRabbitInPlay = 0;
constexpr int kCompanionInPlay = 1;
constexpr const char* kLevelCard = "SceneLoader";
}  // namespace

void SaveManager::Fields(eng::FieldList<SaveManager>& f) {
    f.field("stageNo", &SaveManager::stageNo)
        .field("levelNo", &SaveManager::levelNo)
        .field("companionNo", &SaveManager::companionNo)
        .field("transformNo", &SaveManager::transformNo)
        .field("keyNo", &SaveManager::keyNo)
        .field("carrotCount", &SaveManager::carrotCount)
        .field("lifeCount", &SaveManager::lifeCount)
        .field("score", &SaveManager::score)
        .handler("NewGame", &SaveManager::NewGame)
        .handler("GameFinished", &SaveManager::GameFinished)
        .handler("Quadle", &SaveManager::Quadle)
        .handler("Whirlan", &SaveManager::Whirlan)
        .handler("Mewsel", &SaveManager::Mewsel)
        .handler("TransformPlayer", &SaveManager::TransformPlayer)
        .handler("SaveKey", &SaveManager::SaveKey)
        .handler("ResetKey", &SaveManager::ResetKey)
        .handler("KeyDoor", &SaveManager::KeyDoor)
        .handler("SaveCarrot", &SaveManager::SaveCarrot)
        .handler("SaveLife", &SaveManager::SaveLife)
        .handler("SaveScore", &SaveManager::SaveScore);
}

void SaveManager::Awake() {
    if (std::optional<GameData> saved = SaveData::LoadGame()) {
        keyNo = saved->keyNo;
        stageNo = saved->stageNo;
        levelNo = saved->levelNo;
        companionNo = saved->companionNo;
        transformNo = saved->transformNo;
        carrotCount = saved->carrotCount;
        lifeCount = saved->lifeCount;
        score = saved->score;
        return;
    }
    // Without a usable record the values this component already holds are written out. SaveGame()
    // first moves a damaged file aside.
    SaveData::SaveGame(*this);
}

void SaveManager::NewGame() {
    stageNo = kFirstStage;
    levelNo = kFirstLevel;
    // Companions are numbered from 1, so 0 names none of them.
    companionNo = 0;
    transformNo = kRabbitInPlay;
    keyNo = 0;
    carrotCount = 0;
    lifeCount = kStartingLives;
    score = 0;
    SaveData::SaveGame(*this);
}

void SaveManager::GameFinished() {
    // Stage and level become 0 as well, unlike in NewGame(), which sets 1-1 and three lives.
    stageNo = levelNo = companionNo = transformNo = keyNo = carrotCount = lifeCount = score = 0;
    SaveData::SaveGame(*this);
}

void SaveManager::Quadle() { chooseCompanion(kQuadle); }
void SaveManager::Whirlan() { chooseCompanion(kWhirlan); }
void SaveManager::Mewsel() { chooseCompanion(kMewsel); }

void SaveManager::chooseCompanion(int companion) {
    companionNo = companion;
    transformNo = kRabbitInPlay;
    // Saved before the scene change, since the level card reads stage and level from the file.
    SaveData::SaveGame(*this);
    eng::loadScene(kLevelCard);
}

void SaveManager::TransformPlayer() {
    // Swaps 0 and 1; another value is left as it is and still saved.
    if (transformNo == kRabbitInPlay) transformNo = kCompanionInPlay;
    else if (transformNo == kCompanionInPlay) transformNo = kRabbitInPlay;
    SaveData::SaveGame(*this);
}

void SaveManager::SaveKey() {
    // Takes over this one field; the other seven are written as the holder has them, even if
    // Controller2D's counts have moved on.
    keyNo = Controller2D::keyNo;
    SaveData::SaveGame(*this);
}

void SaveManager::ResetKey() {
    keyNo = 0;
    SaveData::SaveGame(*this);
}

void SaveManager::KeyDoor() {
    // A level card shown after this save reads "5-1"; no scene is loaded here.
    stageNo = kLockedDoorStage;
    levelNo = kFirstLevel;
    SaveData::SaveGame(*this);
}

void SaveManager::SaveCarrot() {
    carrotCount = Controller2D::carrotCount;
    SaveData::SaveGame(*this);
}

void SaveManager::SaveLife() {
    lifeCount = Controller2D::lifeCount;
    SaveData::SaveGame(*this);
}

void SaveManager::SaveScore() {
    score = Controller2D::score;
    SaveData::SaveGame(*this);
}

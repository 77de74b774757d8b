#pragma once
// Holds the save record in a scene. Every operation changes a few values and
// writes the whole record at once, so the file always matches the holder.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

class SaveManager : public eng::Behaviour {
public:
    int stageNo = 0;
    int levelNo = 0;
    int companionNo = 0;
    int transformNo = 0;
    int keyNo = 0;
    int carrotCount = 0;
    int lifeCount = 0;
    int score = 0;

    static void Fields(eng::FieldList<SaveManager>& f);

    // Takes the record from the file; with no usable file, writes one from
    // the values level data gave.
    void Awake() override;

    void NewGame();
    void GameFinished();
    // The companion-choice buttons: the rabbit starts, then the level card.
    void Quadle();
    void Whirlan();
    void Mewsel();
    void TransformPlayer();
    void SaveKey();
    void ResetKey();
    void KeyDoor();
    void SaveCarrot();
    void SaveLife();
    void SaveScore();

private:
    void chooseCompanion(int companion);
};

#pragma once
// The saved progress: eight whole numbers, in the order they sit in the file.
class SaveManager;

class GameData {
public:
    // Copies the holder's eight values by name.
    explicit GameData(const SaveManager& save);

    int keyNo = 0;
    int stageNo = 0;
    int levelNo = 0;
    int companionNo = 0;
    int transformNo = 0;
    int carrotCount = 0;
    int lifeCount = 0;
    int score = 0;

    bool operator==(const GameData&) const = default;

private:
    // Only the decoder builds a record from anything but a holder.
    GameData() = default;
    friend class SaveFormat;
};

static_assert(sizeof(int) == 4, "the save file stores 32-bit integers");

#pragma once
// Reads and writes the save file "save.vtq" in the user's data folder.
// No state: every load reads the file again.
#include <optional>
#include <string>

#include "flow/GameData.h"

class SaveManager;

class SaveData {
public:
    SaveData() = delete;

    // What a save file holds, for readers that care why there is no record.
    struct FileState {
        enum class Kind { Missing, Damaged, Usable };
        Kind kind = Kind::Missing;
        std::optional<GameData> record;  // when usable
        std::string problem;             // when damaged
    };

    // Writes the holder's record, replacing the file atomically. A damaged
    // file is first kept aside (and the player told on stderr), so a fresh
    // record never silently replaces progress. False when nothing was written.
    static bool SaveGame(const SaveManager& save);
    // The record in the file; nothing when the file is missing or damaged.
    static std::optional<GameData> LoadGame();

    static std::string path();  // the data folder + "save.vtq"
    static std::string pathIn(const std::string& folder);
    static FileState read(const std::string& file);
};

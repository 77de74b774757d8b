#pragma once
// Files: assets (read-only, through SDL's streams so they also read from a
// phone's app package) and the user's data folder (atomic writes).
#include <functional>
#include <optional>
#include <string>

namespace eng {

// Reads an asset by path relative to the asset roots ("prefabs/Tornado.json",
// "sounds/jump.wav"); nullopt when it does not exist.
std::optional<std::string> readAsset(const std::string& path);
bool assetExists(const std::string& path);

// The user's data folder (SDL's preference path, or --data-dir); ends in '/'.
const std::string& dataDir();
// Creates the folder if missing; false (with the reason on stderr) when it
// cannot be made.
bool setDataDir(const std::string& dir);

// Whole-file read of a regular file; nullopt when it is missing or unreadable.
std::optional<std::string> readFile(const std::string& path);
// Replaces the file atomically: a temporary file in the same folder, flushed
// to disk, renamed over the target. A crash leaves the old or the new file,
// never a torn one. False (with the reason on stderr) on failure.
bool writeFileAtomic(const std::string& path, const std::string& bytes);
// Removes the temporary files that writeFileAtomic leaves in `dir` when a
// write is cut short ("NAME.tmp-PID-N" of a process that is gone); never a
// live file or a damaged one kept aside. Returns how many it removed.
int removeStaleTemporaries(const std::string& dir);

// Says that a file in the data folder changed: writeFileAtomic does after
// each write, code that moves a file (a damaged one kept aside) after the
// move. Where the data folder is not the disk (a browser keeps it in its
// own storage) the platform's listener persists it; by default nothing
// listens. A null listener removes it.
void dataFolderChanged();
void setDataFolderListener(std::function<void()> listener);

}  // namespace eng

#pragma once
// Files: assets (read-only, through SDL's streams so they also read from a
// phone's app package) and the user's data folder (atomic writes).
#include <optional>
#include <string>

namespace eng {

// Reads an asset by path relative to the asset roots ("prefabs/Tornado.json",
// "sounds/jump.wav"); nullopt when it does not exist.
std::optional<std::string> readAsset(const std::string& path);
bool assetExists(const std::string& path);

// The user's data folder (SDL's preference path, or --data-dir); ends in '/'.
const std::string& dataDir();
void setDataDir(const std::string& dir);

// Whole-file read and atomic replace (temporary file, flush, rename).
std::optional<std::string> readFile(const std::string& path);
bool writeFileAtomic(const std::string& path, const std::string& bytes);

}  // namespace eng

#pragma once
// Where assets come from: the asset roots, the generated manifest of every
// asset path, and reads of data files given either as asset paths or as
// plain file paths (--scene-file, tests).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The roots searched in order: the folders in LOPKIN_ASSETS (separated by
// ':') when it is set, else those found from the program's place
// (AssetRoots.h). On a phone the app package is the only root ("").
const std::vector<std::string>& assetRoots();
void setAssetRoots(std::vector<std::string> roots);
// "/a/gen/, /a/assets/", for messages that say where the game looked.
std::string assetRootsText();

// Every asset path ("levels/1-1.tmj"), from manifest.txt made at build time;
// empty when there is no manifest.
const std::vector<std::string>& assetManifest();

// "a/b/../c.json" -> "a/c.json"; "" when the path climbs above its start.
std::string normalizePath(const std::string& path);
// The folder part with its '/', or "" ("levels/x.tmj" -> "levels/").
std::string folderOf(const std::string& path);
// The file name without folder and extension ("levels/1-1.tmj" -> "1-1").
std::string fileStem(const std::string& path);

// Where a data file is read from.
enum class FileOrigin { Assets, Disk };
struct DataPath {
    std::string path;
    FileOrigin origin = FileOrigin::Assets;
    // A path relative to this file's folder, in the same origin.
    DataPath sibling(const std::string& relative) const;
};
// A data file (level, tileset, template, screen); nullopt when there is
// none. Only regular files of at most kMaxDataFileBytes are read: anything
// else throws LoadError naming the file.
constexpr size_t kMaxDataFileBytes = size_t{16} << 20;
std::optional<std::string> readData(const DataPath& file);

}  // namespace eng

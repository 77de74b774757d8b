/*
 * Decides which file a level's reference means and refuses references that leave the permitted
 * folders. Both entry points check the shape of the path first, then branch on where the referring
 * file came from. For a level in the assets the joined path is normalized as text; for one on
 * disk, tilesets are judged by their text and other files by their resolved place.
 */
#include "engine/loader/TiledPaths.h"

#include <cctype>
#include <filesystem>

#include "engine/io/Errors.h"

namespace eng::tiled {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

bool absolute(const std::string& p) {
    const bool drive = p.size() > 1 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':';  // "C:/..."
    return p[0] == '/' || p[0] == '\\' || drive;
}

// Whether path lies in folder, both absolute and lexically normal.
bool within(const fs::path& path, const fs::path& folder) {
    // Comparing whole path parts keeps "/a/bc" out of "/a/b", since the relative path is "../bc".
    // It is empty when no relative path exists.
    const fs::path rel = path.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

// Absolute, without "..", and through symbolic links (the asset folder of a
// build tree is a link to the sources' assets).
fs::path onDisk(const std::string& p) {
    std::error_code ec;
    // The weak form accepts paths whose last parts do not exist.
    fs::path real = fs::weakly_canonical(fs::path(p), ec);
    return ec ? fs::absolute(fs::path(p)).lexically_normal() : real;
}

// Refuses what no level may name; "" is refused too.
void checkShape(const std::string& path, const std::string& what, const std::string& where) {
    if (path.empty()) fail(where, what + " is empty");
    // Comes before the general test for absolute paths so that devices get their own message.
    if (path.rfind("/dev/", 0) == 0)
        fail(where, what + " names a device (" + path + "): name files relative to the level");
    if (absolute(path)) fail(where, what + " is an absolute path (" + path + "): name files relative to the level");
}

DataPath inAssets(const DataPath& from, const std::string& path, const std::string& what, const std::string& where) {
    // The folder and path are joined without a separator, so folderOf must bring its own slash.
    std::string clean = normalizePath(folderOf(from.path) + path);
    if (clean.empty()) fail(where, what + " climbs out of the asset folders (" + path + ")");
    return {clean, FileOrigin::Assets};
}

}  // namespace

DataPath tilesetFile(const DataPath& from, const std::string& source, const std::string& where) {
    const std::string what = "tileset " + source;
    checkShape(source, "the tileset's \"source\"", where);
    if (from.origin == FileOrigin::Assets) return inAssets(from, source, what, where);
    // The source is normalized without the folder, so climbing above the level's folder fails even
    // if the folder itself is deep enough to absorb it.
    if (normalizePath(source).empty())
        fail(where, what + " lies outside the level's folder: keep a level's tilesets in its folder or below it");
    return {folderOf(from.path) + normalizePath(source), FileOrigin::Disk};
}

DataPath namedFile(const DataPath& from, const std::string& path, const std::string& what, const std::string& where) {
    checkShape(path, what, where);
    if (from.origin == FileOrigin::Assets) return inAssets(from, path, what, where);
    const std::string folder = folderOf(from.path);
    // Both sides of the comparison go through onDisk, so a linked folder and a file in it resolve
    // alike. An empty folder means the working directory.
    const fs::path resolved = onDisk((folder.empty() ? "./" : folder) + path);
    bool allowed = within(resolved, onDisk(folder.empty() ? "./" : folder));
    for (const std::string& root : assetRoots()) allowed = allowed || (!root.empty() && within(resolved, onDisk(root)));
    if (!allowed)
        fail(where, what + " lies outside the level's folder and the game's assets (" + path + ")");
    // The resolved path serves the check only; the caller gets the path as the level wrote it.
    return {folder + path, FileOrigin::Disk};
}

}  // namespace eng::tiled

// Asset reads through SDL's file streams, so the same code reads from a
// phone's app package, and the build-time manifest that stands in for
// listing folders.
#include "engine/io/AssetFiles.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/AssetRoots.h"
#include "engine/io/Errors.h"
#include "engine/io/Files.h"

namespace eng {

namespace {

std::vector<std::string> defaultRoots() {
    // A variable that is set but empty counts as not set and falls back to the platform's roots.
    if (const char* env = std::getenv("LOPKIN_ASSETS"); env && *env) {
        std::vector<std::string> roots;
        std::string all = env;
        size_t start = 0;
        while (start <= all.size()) {
            size_t end = all.find(':', start);
            if (end == std::string::npos) end = all.size();
            // Empty pieces are dropped: "/a::/b:" gives "/a" and "/b". A value of only ':'
            // therefore gives no roots at all, without falling back.
            if (end > start) roots.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        return roots;
    }
    return platformAssetRoots();
}

std::vector<std::string>& roots() {
    // The default is worked out on the first call only; later changes to the environment have no
    // effect.
    static std::vector<std::string> r = defaultRoots();
    return r;
}

std::optional<std::vector<std::string>>& manifestCache() {
    // nullopt means not read yet, while an empty list means it was read and held nothing.
    static std::optional<std::vector<std::string>> m;
    return m;
}

// nullopt means the file could not be opened. An empty file gives an empty string, which still
// counts as found and ends a search through the roots.
std::optional<std::string> readStream(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return std::nullopt;
    std::string out;
    char buf[16384];
    for (;;) {
        size_t n = SDL_RWread(rw, buf, 1, sizeof buf);
        if (n == 0) break;
        out.append(buf, n);
    }
    SDL_RWclose(rw);
    return out;
}

// Reads a data file of at most kMaxDataFileBytes: nullopt when there is
// none; a folder, a device or a file too large for a data file is a
// LoadError naming `shown`, before anything is read from it.
std::optional<std::string> readDataStream(const std::string& path, const std::string& shown) {
#ifndef __ANDROID__  // a phone's app package holds files only, and no path to ask about
    std::error_code ec;
    // The kind is settled before the open, which could otherwise wait on a pipe for a writer. A
    // failed query is treated as no file, so the search can go on to the next root.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return std::nullopt;
    if (std::filesystem::is_directory(status)) throw LoadError(shown + ": is a folder, not a file");
    if (!std::filesystem::is_regular_file(status))
        throw LoadError(shown + ": is not a regular file (a device, a pipe or a socket)");
#endif
    auto tooLarge = [&] {
        return LoadError(shown + ": is larger than " + std::to_string(kMaxDataFileBytes >> 20) +
                         " MiB, which no level, tileset or template comes near");
    };
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return std::nullopt;
    // SDL gives a negative size when it can't tell. That passes this check, and the count in the
    // loop below then enforces the limit.
    Sint64 size = SDL_RWsize(rw);
    if (size > static_cast<Sint64>(kMaxDataFileBytes)) {
        SDL_RWclose(rw);
        throw tooLarge();
    }
    std::string out;
    char buf[16384];
    for (;;) {
        size_t n = SDL_RWread(rw, buf, 1, sizeof buf);
        if (n == 0) break;
        out.append(buf, n);
        if (out.size() > kMaxDataFileBytes) {  // grew while being read
            SDL_RWclose(rw);
            throw tooLarge();
        }
    }
    SDL_RWclose(rw);
    return out;
}

std::string joinRoot(const std::string& root, const std::string& path) {
    // An empty root stands for the app package, whose paths must stay relative; adding a '/' would
    // make them absolute.
    if (root.empty()) return path;
    return root.back() == '/' ? root + path : root + "/" + path;
}

}  // namespace

const std::vector<std::string>& assetRoots() { return roots(); }

void setAssetRoots(std::vector<std::string> r) {
    roots() = std::move(r);
    // The cached manifest was read through the old roots, so the next assetManifest() call has to
    // read it again. This also ends the life of any list that call returned by reference before.
    manifestCache().reset();
}

std::string assetRootsText() {
    std::string text;
    for (const std::string& r : roots()) text += (text.empty() ? "" : ", ") + (r.empty() ? "the app package" : r);
    return text;
}

// Works on the text alone, without asking the file system. Empty parts and "." vanish, so
// "levels//./x.tmj" becomes "levels/x.tmj". In "a/../../x" the first ".." removes "a" and the
// second finds nothing left, which gives "". An empty path and "a/.." give "" too, so callers
// treat "" as no file.
std::string normalizePath(const std::string& path) {
    std::vector<std::string> parts;
    bool absolute = !path.empty() && path[0] == '/';
    size_t start = 0;
    // <= lets an empty path or a trailing '/' give one last empty part, which is skipped; start
    // then passes the size and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) return "";
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string fileStem(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    // Only the last extension goes ("a.b.json" gives "a.b"), and a name that starts with its only
    // dot is kept whole.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::optional<std::string> readAsset(const std::string& path) {
    std::string clean = normalizePath(path);
    if (clean.empty() || clean[0] == '/') return std::nullopt;  // assets never leave their roots
    // The first root that has the file wins, so an earlier root can override files of a later one.
    for (const std::string& root : roots())
        if (auto bytes = readStream(joinRoot(root, clean))) return bytes;
    return std::nullopt;
}

bool assetExists(const std::string& path) {
    std::string clean = normalizePath(path);
    if (clean.empty() || clean[0] == '/') return false;
    for (const std::string& root : roots()) {
        // Tries to open the file instead of asking for its status, because that also works inside
        // an app package.
        if (SDL_RWops* rw = SDL_RWFromFile(joinRoot(root, clean).c_str(), "rb")) {
            SDL_RWclose(rw);
            return true;
        }
    }
    return false;
}

const std::vector<std::string>& assetManifest() {
    auto& cache = manifestCache();
    if (!cache) {
        // Filled in before the read, so a missing manifest is remembered as empty and not looked
        // for on each call.
        cache.emplace();
        if (auto text = readAsset("manifest.txt")) {
            size_t start = 0;
            while (start < text->size()) {
                size_t end = text->find('\n', start);
                if (end == std::string::npos) end = text->size();
                std::string line = text->substr(start, end - start);
                // Lets a manifest with Windows line ends give the same paths as one without.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (!line.empty()) cache->push_back(line);
                start = end + 1;
            }
        }
    }
    return *cache;
}

DataPath DataPath::sibling(const std::string& relative) const {
    // A path from '/' names a place on disk, so the origin changes to Disk even when this file is
    // an asset.
    if (!relative.empty() && relative[0] == '/') return {relative, FileOrigin::Disk};
    // On disk the system resolves ".."; assets must stay inside their roots.
    if (origin == FileOrigin::Disk) return {folderOf(path) + relative, origin};
    // From "levels/1-1.tmj", "../tiles/a.json" becomes "tiles/a.json". Climbing above the root
    // gives "", which readData() answers with nullopt.
    return {normalizePath(folderOf(path) + relative), origin};
}

std::optional<std::string> readData(const DataPath& file) {
    if (file.origin == FileOrigin::Disk) {
        if (file.path.empty()) return std::nullopt;
        return readDataStream(file.path, file.path);
    }
    std::string clean = normalizePath(file.path);
    if (clean.empty() || clean[0] == '/') return std::nullopt;  // assets never leave their roots
    // Only a missing file moves on to the next root: a folder or an oversized file under an
    // earlier root throws and ends the search. The error names the asset path as given, not the
    // root it was found under.
    for (const std::string& root : roots())
        if (auto bytes = readDataStream(joinRoot(root, clean), file.path)) return bytes;
    return std::nullopt;
}

}  // namespace eng

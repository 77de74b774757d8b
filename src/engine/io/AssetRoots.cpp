#include "engine/io/AssetRoots.h"

#include <SDL.h>

#include <filesystem>

#ifndef LOPKIN_DATA_FROM_BIN
#define LOPKIN_DATA_FROM_BIN "../share/lopkin"
#endif

namespace eng {

namespace {

constexpr const char* kManifest = "manifest.txt";

std::string programFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "./";
    SDL_free(base);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool holdsManifest(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder + kManifest, ec);
}

}  // namespace

std::vector<std::string> platformAssetRoots() {
#if defined(__ANDROID__)
    return {""};  // the app package
#elif defined(__EMSCRIPTEN__)
    return {"/gen/", "/assets/"};  // the page's packed files (web/web.cmake)
#else
    const std::string bin = programFolder();
    const std::string installed = bin + LOPKIN_DATA_FROM_BIN "/";
    if (holdsManifest(installed)) return {installed};
    // A build tree: what the build made, then the assets it links to.
    if (holdsManifest(bin + "gen/")) return {bin + "gen/", bin + "assets/"};
    return {installed};
#endif
}

}  // namespace eng

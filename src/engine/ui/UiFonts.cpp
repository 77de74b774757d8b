/*
 * Hands out SDL_ttf fonts by name and pixel size, keeping for each name one copy of the file's
 * bytes and one open font per size asked for. The bytes are loaded on the first request, and a
 * name that fails is remembered and refused without another attempt until clear(). Callers borrow
 * the pointers, which die with clear().
 */
#include "engine/ui/UiFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <optional>

#include "engine/io/Files.h"

namespace eng {

namespace {

// Fonts are assets, read through SDL's streams (which also read from a
// phone's app package).
std::optional<std::string> readFontFile(const std::string& path) {
    auto bytes = readAsset(path);
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes;
}

}  // namespace

UiFonts& uiFonts() {
    static UiFonts f;
    return f;
}

UiFonts::~UiFonts() { clear(); }

TTF_Font* UiFonts::get(const std::string& name, int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::fprintf(stderr, "cannot start the font library: %s\n", TTF_GetError());
        return nullptr;
    }
    Face& face = faces_[name];
    if (face.missing) return nullptr;
    if (auto it = face.sizes.find(pixelSize); it != face.sizes.end()) return it->second;
    if (face.bytes.empty()) {
        auto bytes = readFontFile("fonts/" + name + ".ttf");
        if (!bytes) {
            std::fprintf(stderr, "font \"%s\" not found (fonts/%s.ttf)\n", name.c_str(), name.c_str());
            face.missing = true;
            return nullptr;
        }
        face.bytes = std::move(*bytes);
    }
    // SDL reads this memory in place, so face.bytes must stay unchanged while a font is open. The
    // 1 below makes TTF_OpenFontRW close the stream, even on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        std::fprintf(stderr, "font \"%s\" cannot be read: %s\n", name.c_str(), TTF_GetError());
        face.missing = true;
        return nullptr;
    }
    face.sizes[pixelSize] = font;
    return font;
}

void UiFonts::clear() {
    // After the font library has shut down the fonts are gone with it.
    bool open = TTF_WasInit() != 0;
    // Fonts are closed before the map goes, since they still refer to the bytes in it.
    for (auto& [name, face] : faces_)
        for (auto& [size, font] : face.sizes)
            if (open) TTF_CloseFont(font);
    faces_.clear();
}

}  // namespace eng

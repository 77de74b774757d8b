#include "engine/render/Atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

namespace eng {

namespace {

const char* const kIndexFile = "atlas/atlas.json";
const char* const kPageFolder = "atlas/";

}  // namespace

Atlas& atlas() {
    static Atlas a;
    return a;
}

Atlas::~Atlas() {
    // Textures die with their renderer; only the pixels are ours here.
    for (Page& p : pages_) SDL_FreeSurface(p.pixels);
}

bool Atlas::loadIndex() {
    auto text = readAsset(kIndexFile);
    if (!text) {
        std::fprintf(stderr, "no sprite atlas (%s): build the \"atlas\" target\n", kIndexFile);
        return false;
    }
    std::string error;
    if (!loadIndexText(*text, kIndexFile, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

bool Atlas::loadIndexText(const std::string& text, const std::string& file, std::string& error) {
    clear();
    nlohmann::json j;
    try {
        j = parseJsonText(text);
    } catch (const JsonTextError& e) {
        error = file + ": not valid JSON: " + e.what();
        return false;
    }
    if (!j.is_object()) {
        error = file + ": not a JSON object";
        return false;
    }
    try {
        for (const auto& p : j.at("pages")) {
            Page page;
            page.file = p.at("file").get<std::string>();
            page.width = p.at("width").get<int>();
            page.height = p.at("height").get<int>();
            pages_.push_back(std::move(page));
        }
        for (const auto& s : j.at("sprites")) {
            AtlasSprite sprite;
            sprite.name = s.at("name").get<std::string>();
            sprite.page = s.at("page").get<int>();
            const auto& r = s.at("rect");
            sprite.x = r.at(0).get<int>();
            sprite.y = r.at(1).get<int>();
            sprite.w = r.at(2).get<int>();
            sprite.h = r.at(3).get<int>();
            sprite.pivot = {s.at("pivot").at(0).get<float>(), s.at("pivot").at(1).get<float>()};
            sprite.pixelsPerUnit = s.value("pixelsPerUnit", 100.0f);
            sprite.opaque = s.value("opaque", false);
            sprite.source = s.value("source", "");
            if (sprite.page < 0 || sprite.page >= pageCount() || sprite.w <= 0 || sprite.h <= 0 ||
                sprite.pixelsPerUnit <= 0) {
                error = file + ": sprite \"" + sprite.name + "\" has a bad page, rect or pixelsPerUnit";
                clear();
                return false;
            }
            add(std::move(sprite));
        }
    } catch (const nlohmann::json::exception& e) {
        error = file + ": " + e.what();
        clear();
        return false;
    }
    return true;
}

SDL_Surface* Atlas::pagePixels(int index) {
    if (index < 0 || index >= pageCount()) return nullptr;
    Page& p = pages_[static_cast<size_t>(index)];
    if (p.pixels || p.file.empty()) return p.pixels;
    auto bytes = readAsset(kPageFolder + p.file);
    if (!bytes) {
        std::fprintf(stderr, "atlas page %s%s is missing\n", kPageFolder, p.file.c_str());
        return nullptr;
    }
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!raw) {
        std::fprintf(stderr, "atlas page %s%s: %s\n", kPageFolder, p.file.c_str(), IMG_GetError());
        return nullptr;
    }
    p.pixels = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return p.pixels;
}

SDL_Surface* Atlas::pixelsOf(SDL_Texture* texture) {
    for (int i = 0; i < pageCount(); ++i)
        if (texture && pages_[static_cast<size_t>(i)].texture == texture) return pagePixels(i);
    return nullptr;
}

bool Atlas::upload(SDL_Renderer* r) {
    if (renderer_ != r) releaseTextures();
    renderer_ = r;
    bool ok = true;
    for (int i = 0; i < pageCount(); ++i) {
        Page& p = pages_[static_cast<size_t>(i)];
        if (p.texture) continue;
        SDL_Surface* pixels = pagePixels(i);
        if (!pixels) {
            ok = false;
            continue;
        }
        p.texture = SDL_CreateTextureFromSurface(r, pixels);
        if (!p.texture) {
            std::fprintf(stderr, "atlas page %d: %s\n", i, SDL_GetError());
            ok = false;
            continue;
        }
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    }
    for (AtlasSprite& s : sprites_) s.texture = pages_[static_cast<size_t>(s.page)].texture;
    return ok;
}

void Atlas::releaseTextures() {
    for (Page& p : pages_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
    }
    for (AtlasSprite& s : sprites_) s.texture = nullptr;
    renderer_ = nullptr;
}

const AtlasSprite* Atlas::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> Atlas::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const AtlasSprite& s : sprites_) out.push_back(s.name);
    std::sort(out.begin(), out.end());
    return out;
}

int Atlas::addPage(SDL_Surface* pixels) {
    Page p;
    p.pixels = pixels->format->format == SDL_PIXELFORMAT_ARGB8888 ? pixels
                                                                    : SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    if (p.pixels != pixels) SDL_FreeSurface(pixels);
    p.width = p.pixels->w;
    p.height = p.pixels->h;
    pages_.push_back(p);
    return pageCount() - 1;
}

void Atlas::add(AtlasSprite sprite) {
    setTextureCoordinates(sprite);
    if (sprite.page >= 0 && sprite.page < pageCount()) sprite.texture = pages_[static_cast<size_t>(sprite.page)].texture;
    auto it = byName_.find(sprite.name);
    if (it != byName_.end()) {
        sprites_[it->second] = std::move(sprite);
        return;
    }
    byName_[sprite.name] = sprites_.size();
    sprites_.push_back(std::move(sprite));
}

void Atlas::clear() {
    releaseTextures();
    for (Page& p : pages_) SDL_FreeSurface(p.pixels);
    pages_.clear();
    sprites_.clear();
    byName_.clear();
}

void Atlas::setTextureCoordinates(AtlasSprite& s) const {
    if (s.page < 0 || s.page >= pageCount()) return;
    const Page& p = pages_[static_cast<size_t>(s.page)];
    if (p.width <= 0 || p.height <= 0) return;
    s.u0 = static_cast<float>(s.x) / p.width;
    s.v0 = static_cast<float>(s.y) / p.height;
    s.u1 = static_cast<float>(s.x + s.w) / p.width;
    s.v1 = static_cast<float>(s.y + s.h) / p.height;
}

}  // namespace eng

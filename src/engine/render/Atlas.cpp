#include "engine/render/Atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"

namespace eng {

namespace {

const char* const kIndexFile = "atlas/atlas.json";
const char* const kPageFolder = "atlas/";
// Decoding threads at most: PNG decoding is the bulk of a scene's start.
constexpr unsigned kMostDecoders = 4;

// A page's pixels from its PNG (ARGB8888); null, with the reason on stderr,
// when it cannot be read. Safe on any thread.
SDL_Surface* readPage(const std::string& file) {
    auto bytes = readAsset(kPageFolder + file);
    if (!bytes) {
        std::fprintf(stderr, "atlas page %s%s is missing\n", kPageFolder, file.c_str());
        return nullptr;
    }
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!raw) {
        std::fprintf(stderr, "atlas page %s%s: %s\n", kPageFolder, file.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* argb = raw->format->format == SDL_PIXELFORMAT_ARGB8888 ? raw
                                                                         : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb != raw) SDL_FreeSurface(raw);
    return argb;
}

PixelRect rectOf(const nlohmann::json& r) {
    return {r.at(0).get<int>(), r.at(1).get<int>(), r.at(2).get<int>(), r.at(3).get<int>()};
}

}  // namespace

Atlas& atlas() {
    static Atlas a;
    return a;
}

SDL_Surface* texturePixels(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    // A software renderer hands out the texture's own pixels and keeps them
    // in place after the unlock.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_UnlockTexture(texture);
    return view;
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
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = file + ": not a JSON object";
        return false;
    }
    try {
        for (const auto& p : j.at("pages")) {
            Page page;
            page.file = p.at("file").get<std::string>();
            page.width = p.at("width").get<int>();
            page.height = p.at("height").get<int>();
            page.group = p.value("group", "");
            pages_.push_back(std::move(page));
        }
        for (const auto& s : j.at("sprites")) {
            AtlasSprite sprite;
            sprite.name = s.at("name").get<std::string>();
            sprite.page = s.at("page").get<int>();
            PixelRect r = rectOf(s.at("rect"));
            sprite.x = r.x;
            sprite.y = r.y;
            sprite.w = r.w;
            sprite.h = r.h;
            if (s.contains("size")) {
                sprite.canvasW = s["size"].at(0).get<int>();
                sprite.canvasH = s["size"].at(1).get<int>();
            }
            if (s.contains("offset")) {
                sprite.keptX = s["offset"].at(0).get<int>();
                sprite.keptY = s["offset"].at(1).get<int>();
            }
            if (s.contains("opaqueRect")) sprite.opaqueRect = rectOf(s["opaqueRect"]);
            sprite.pivot = {s.at("pivot").at(0).get<float>(), s.at("pivot").at(1).get<float>()};
            sprite.pixelsPerUnit = s.value("pixelsPerUnit", 100.0f);
            sprite.opaque = s.value("opaque", false);
            sprite.source = s.value("source", "");
            int cw = sprite.canvasW > 0 ? sprite.canvasW : sprite.w, ch = sprite.canvasH > 0 ? sprite.canvasH : sprite.h;
            if (sprite.page < 0 || sprite.page >= pageCount() || sprite.w <= 0 || sprite.h <= 0 ||
                sprite.pixelsPerUnit <= 0 || sprite.keptX < 0 || sprite.keptY < 0 || sprite.keptX + sprite.w > cw ||
                sprite.keptY + sprite.h > ch) {
                error = file + ": sprite \"" + sprite.name + "\" has a bad page, rect, size, offset or pixelsPerUnit";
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
    applyWanted();
    return true;
}

void Atlas::want(const std::vector<std::string>& spriteNames) {
    wantedNames_ = spriteNames;
    wantedKnown_ = true;
    applyWanted();
}

void Atlas::applyWanted() {
    if (!wantedKnown_) return;
    std::vector<bool> wanted(pages_.size(), false);
    for (const std::string& n : wantedNames_)
        if (const AtlasSprite* s = find(n)) wanted[static_cast<size_t>(s->page)] = true;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].wanted != wanted[i]) settled_ = false;
        pages_[i].wanted = wanted[i];
    }
}

bool Atlas::decode(const std::vector<int>& list, const std::function<void(int)>& use) {
    std::vector<int> todo;
    for (int i : list)
        if (!pages_[static_cast<size_t>(i)].failed) todo.push_back(i);
    bool ok = true;
    auto take = [&](int page, SDL_Surface* pixels) {
        Page& p = pages_[static_cast<size_t>(page)];
        if (!p.pixels) p.pixels = pixels;
        if (!p.pixels) {
            p.failed = true;
            ok = false;
            return;
        }
        use(page);
    };
    std::vector<int> read;
    for (int i : todo) {
        if (pages_[static_cast<size_t>(i)].pixels) take(i, nullptr);  // made in code, or still held
        else read.push_back(i);
    }
    if (read.size() <= 1) {
        for (int i : read) take(i, readPage(pages_[static_cast<size_t>(i)].file));
        return ok;
    }
    // Reading PNGs needs the decoder set up once, before the threads share it.
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG), true);
    (void)pngReady;
    // Threads decode; this one uploads each page as it comes and frees its
    // pixels, so only a few decoded pages are held at any time.
    const unsigned threads = std::min<unsigned>(
        {kMostDecoders, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(read.size())});
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::pair<int, SDL_Surface*>> done;
    size_t next = 0, held = 0;
    auto work = [&] {
        for (;;) {
            int page;
            {
                std::unique_lock<std::mutex> lock(m);
                cv.wait(lock, [&] { return held < threads || next >= read.size(); });
                if (next >= read.size()) return;
                page = read[next++];
                ++held;
            }
            SDL_Surface* pixels = readPage(pages_[static_cast<size_t>(page)].file);
            {
                std::lock_guard<std::mutex> lock(m);
                done.emplace_back(page, pixels);
            }
            cv.notify_all();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (size_t taken = 0; taken < read.size(); ++taken) {
        std::pair<int, SDL_Surface*> got;
        {
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [&] { return !done.empty(); });
            got = done.back();
            done.pop_back();
        }
        take(got.first, got.second);
        {
            std::lock_guard<std::mutex> lock(m);
            --held;
        }
        cv.notify_all();
    }
    for (std::thread& t : pool) t.join();
    return ok;
}

bool Atlas::makeTexture(int index) {
    Page& p = pages_[static_cast<size_t>(index)];
    if (p.texture) return true;
    if (!p.pixels) return false;
    if (software_) {
        // Streaming, so that scaled copies can be made from the texture's
        // own pixels (texturePixels) once the decoded ones are gone.
        p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, p.pixels->w,
                                      p.pixels->h);
        if (p.texture && SDL_UpdateTexture(p.texture, nullptr, p.pixels->pixels, p.pixels->pitch) != 0) {
            SDL_DestroyTexture(p.texture);
            p.texture = nullptr;
        }
    } else {
        p.texture = SDL_CreateTextureFromSurface(renderer_, p.pixels);
    }
    if (!p.texture) {
        std::fprintf(stderr, "atlas page %d: %s\n", index, SDL_GetError());
        p.failed = true;
        return false;
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    // Pages made in code cannot be read again; the others can.
    if (!p.file.empty()) {
        SDL_FreeSurface(p.pixels);
        p.pixels = nullptr;
    }
    pointSprites(index);
    return true;
}

void Atlas::dropTexture(int index) {
    Page& p = pages_[static_cast<size_t>(index)];
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
    if (!p.file.empty() && p.pixels) {
        SDL_FreeSurface(p.pixels);
        p.pixels = nullptr;
    }
    pointSprites(index);
}

void Atlas::pointSprites(int index) {
    const Page& p = pages_[static_cast<size_t>(index)];
    for (size_t s : p.sprites) sprites_[s].texture = p.texture;
}

bool Atlas::upload(SDL_Renderer* r) {
    if (renderer_ != r) {
        releaseTextures();
        renderer_ = r;
        SDL_RendererInfo info{};
        software_ = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (settled_ || !r) return true;
    std::vector<int> missing;
    for (int i = 0; i < pageCount(); ++i) {
        const Page& p = pages_[static_cast<size_t>(i)];
        if (!p.wanted) dropTexture(i);
        else if (!p.texture && !p.failed) missing.push_back(i);
    }
    bool ok = true;
    ok = decode(missing, [&](int page) { ok = makeTexture(page) && ok; }) && ok;
    settled_ = true;
    return ok;
}

const AtlasSprite* Atlas::ready(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    const AtlasSprite& s = sprites_[it->second];
    Page& p = pages_[static_cast<size_t>(s.page)];
    if (!s.texture && renderer_ && !p.failed) {
        p.wanted = true;
        decode({s.page}, [this](int page) { makeTexture(page); });
    }
    return &s;
}

void Atlas::releaseTextures() {
    for (int i = 0; i < pageCount(); ++i) dropTexture(i);
    renderer_ = nullptr;
    settled_ = false;
}

int Atlas::residentPages() const {
    int n = 0;
    for (const Page& p : pages_) n += p.texture != nullptr;
    return n;
}

long Atlas::residentBytes() const {
    long bytes = 0;
    for (const Page& p : pages_)
        if (p.texture) bytes += 4L * p.width * p.height;
    return bytes;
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
    settled_ = false;
    return pageCount() - 1;
}

void Atlas::add(AtlasSprite sprite) {
    if (sprite.canvasW <= 0 || sprite.canvasH <= 0) {
        sprite.canvasW = sprite.w;
        sprite.canvasH = sprite.h;
        sprite.keptX = sprite.keptY = 0;
    }
    setTextureCoordinates(sprite);
    bool onPage = sprite.page >= 0 && sprite.page < pageCount();
    if (onPage) sprite.texture = pages_[static_cast<size_t>(sprite.page)].texture;
    auto it = byName_.find(sprite.name);
    size_t index = it != byName_.end() ? it->second : sprites_.size();
    if (it != byName_.end()) {
        for (Page& p : pages_) std::erase(p.sprites, index);
        sprites_[index] = std::move(sprite);
    } else {
        byName_[sprite.name] = index;
        sprites_.push_back(std::move(sprite));
    }
    if (onPage) pages_[static_cast<size_t>(sprites_[index].page)].sprites.push_back(index);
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

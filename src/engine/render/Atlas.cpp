/*
 * Keeps the index of sprites and moves their pages between disk, decoded pixels and renderer
 * textures. An index read or sprites added in code fill pages_ and sprites_; want marks sprites,
 * and applyWanted turns the marks into page flags and drops textures that no longer suit. upload
 * then brings in what is missing, through the decoder, takeDecoded and makeTexture, and
 * pointSprites gives each sprite its texture and coordinates. ready is the late path for a single
 * sprite at drawing time. settled_ lets upload return early, so whatever changes the pages or the
 * choice of them has to clear it.
 */
#include "engine/render/Atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "engine/render/PageDecoder.h"

namespace eng {

namespace {

const char* const kIndexFile = "atlas/atlas.json";
// A page whose wanted sprites fill this share of it is uploaded whole.
constexpr double kWholePageShare = 0.7;
// A part uploaded earlier is kept for a new scene unless it is this many
// times larger than what the scene wants of it.
constexpr double kPartSlack = 1.5;
// Decoded pixels held before the renderer takes them: at a start, enough
// for a scene to decode whole while it starts and the window opens; at a
// scene change little, as the last scene's textures may not be gone yet.
constexpr long kStartDecodeBytes = 64L << 20;
constexpr long kChangeDecodeBytes = 16L << 20;
// Textures of parts: the narrowest tried, and the widest.
constexpr int kNarrowestPart = 256;
constexpr int kWidestPart = 2048;

// Expects x, y, width, height. A short array or a wrong type throws a JSON exception, which
// loadIndexText turns into its error text.
PixelRect rectOf(const nlohmann::json& r) {
    return {r.at(0).get<int>(), r.at(1).get<int>(), r.at(2).get<int>(), r.at(3).get<int>()};
}

}  // namespace

Atlas& atlas() {
    static Atlas a;
    return a;
}

// Accepts just the kind of texture makeTexture creates for a software renderer, streaming and
// ARGB8888; anything else, null included, gives null.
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

Atlas::Atlas() : decoder_(std::make_unique<PageDecoder>()) {}

Atlas::~Atlas() {
    decoder_->stop();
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
    // Emptied before parsing, so a failed read leaves an empty atlas and not the previous one. The
    // names last wanted survive this and are applied at the end.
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
        // Without a padding entry this is 0, and makeTexture then uploads whole pages only.
        padding_ = j.value("padding", 0);
        // Pages come before sprites because the range check on a sprite's page, and add itself,
        // count the pages already read.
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
            sprite.pageX = r.x;
            sprite.pageY = r.y;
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
            sprite.mirrored = s.value("mirrored", false);
            sprite.source = s.value("source", "");
            // A sprite without a size has its kept pixels as the whole canvas. The kept part must
            // lie inside the canvas: 30 pixels at offset 10 need a width of at least 40, and 39 is
            // refused.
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
    // Kept as names and not as indices, because a reload of the index numbers the sprites afresh.
    wantedNames_ = spriteNames;
    wantedKnown_ = true;
    applyWanted();
}

void Atlas::applyWanted() {
    if (!wantedKnown_) return;
    spriteWanted_.assign(sprites_.size(), 0);
    for (const std::string& n : wantedNames_)
        if (auto it = byName_.find(n); it != byName_.end()) spriteWanted_[it->second] = 1;
    for (int i = 0; i < pageCount(); ++i) {
        Page& p = pages_[static_cast<size_t>(i)];
        // One wanted sprite is enough to want its page; how much of the page goes up is settled in
        // makeTexture.
        bool wanted = !wantedOn(i).empty();
        if (p.wanted != wanted) settled_ = false;
        p.wanted = wanted;
        // A page still wanted also loses its texture when that lacks a wanted sprite or has grown
        // too large for the need. For an unwanted page without a texture the call still matters,
        // as it frees pixels decoded but not uploaded.
        if (!wanted || (p.texture && !textureFits(i))) {
            if (p.texture) settled_ = false;
            dropTexture(i);
        }
    }
    if (prefetch_ && !settled_ && !pages_.empty()) startDecoding();
}

std::vector<size_t> Atlas::wantedOn(int page) const {
    const Page& p = pages_[static_cast<size_t>(page)];
    // The sizes differ once sprites are added after the last applyWanted. All of the page's
    // sprites then count as wanted, which avoids reading past the end of the flags.
    if (!wantedKnown_ || spriteWanted_.size() != sprites_.size()) return p.sprites;
    std::vector<size_t> out;
    for (size_t s : p.sprites)
        if (spriteWanted_[s]) out.push_back(s);
    return out;
}

bool Atlas::textureFits(int page) const {
    const Page& p = pages_[static_cast<size_t>(page)];
    if (p.whole) return true;
    std::vector<size_t> want = wantedOn(page);
    long needed = 0;
    for (size_t s : want) {
        if (std::find(p.uploaded.begin(), p.uploaded.end(), s) == p.uploaded.end()) return false;
        needed += static_cast<long>(sprites_[s].w + 2 * padding_) * (sprites_[s].h + 2 * padding_);
    }
    // For one wanted sprite of 100 by 100 with padding 2 the need is 104 * 104 = 10816 pixels, and
    // 1.5 times that is 16224. A part of 120 by 120 (14400) is kept, one of 128 by 128 (16384) is
    // made again smaller.
    return static_cast<double>(p.textureW) * p.textureH <= kPartSlack * static_cast<double>(needed);
}

void Atlas::setPrefetch(bool on) {
    prefetch_ = on;
    // Before the first want every page counts as wanted, so starting now would decode the whole
    // atlas.
    if (on && wantedKnown_) startDecoding();
}

void Atlas::startDecoding() {
    // A new choice of pages: what the last one had not handed over yet goes.
    std::vector<PageDecoder::Job> todo;
    for (int i = 0; i < pageCount(); ++i) {
        const Page& p = pages_[static_cast<size_t>(i)];
        // Leaves out pages that have a texture or pixels already, those that failed once, and
        // those made in code, which have no file to read.
        if (p.wanted && !p.texture && !p.pixels && !p.failed && !p.file.empty())
            todo.push_back({i, p.file, 4L * p.width * p.height});
    }
    // The largest first: the last to finish is then a small one.
    std::stable_sort(todo.begin(), todo.end(), [](const auto& a, const auto& b) { return a.bytes > b.bytes; });
    // The larger budget applies only while no page is on the renderer. A page of 2048 by 2048
    // counts 4 * 2048 * 2048 bytes, 16 MiB: all of the budget for a change, a quarter of the one
    // for a start.
    decoder_->start(std::move(todo), residentPages() > 0 ? kChangeDecodeBytes : kStartDecodeBytes);
}

bool Atlas::takeDecoded() {
    bool ok = true;
    int index = 0;
    SDL_Surface* pixels = nullptr;
    // Each surface handed over belongs to this loop, which either frees it or stores it in its
    // page. Null pixels mark the page as failed, and the loop goes on with the others.
    while (decoder_->next(index, pixels)) {
        Page& p = pages_[static_cast<size_t>(index)];
        if (!pixels) {
            p.failed = true;
            ok = false;
            continue;
        }
        // The page may have changed since its job began: no longer wanted, or supplied in another
        // way. Without a renderer there is nothing to make a texture on.
        if (!p.wanted || p.texture || p.pixels || !renderer_) {
            SDL_FreeSurface(pixels);
            continue;
        }
        p.pixels = pixels;
        // makeTexture stands first so that it runs even after an earlier page has failed.
        ok = makeTexture(index) && ok;
    }
    return ok;
}

bool Atlas::makeTexture(int index) {
    Page& p = pages_[static_cast<size_t>(index)];
    if (p.texture) return true;
    if (!p.pixels) return false;
    // The sprites the scene wants, packed in shelves, when they fill little
    // of the page (pages made in code, and atlases without padding to carry
    // along, go whole).
    std::vector<size_t> part = wantedOn(index);
    // Counts the padded sizes, since the padding travels with each sprite. On a page of 1000 by
    // 1000, wanted sprites of 650000 pixels are packed into a part, while 710000 pass the share of
    // 0.7 and the page goes whole.
    long area = 0;
    for (size_t s : part) area += static_cast<long>(sprites_[s].w + 2 * padding_) * (sprites_[s].h + 2 * padding_);
    bool whole = p.file.empty() || padding_ <= 0 ||
                 static_cast<double>(area) >= kWholePageShare * static_cast<double>(p.width) * p.height;
    std::vector<SDL_Point> at(part.size());
    SDL_Surface* pixels = p.pixels;
    if (!whole) {
        std::vector<size_t> order(part.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = k;
        auto paddedW = [&](size_t k) { return sprites_[part[k]].w + 2 * padding_; };
        auto paddedH = [&](size_t k) { return sprites_[part[k]].h + 2 * padding_; };
        // Tallest first, so that the first sprite on a shelf sets its height and the later ones
        // waste little above or below. Only the order is sorted: place and at stay indexed like
        // part, which the copying below relies on.
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return paddedH(a) > paddedH(b); });
        int widest = 0;
        for (size_t k = 0; k < part.size(); ++k) widest = std::max(widest, paddedW(k));
        long bestArea = -1;
        int bestW = 0, bestH = 0;
        // Tries widths 256, 512, 1024 and 2048 and keeps the smallest used area. Padded sprites of
        // 150x80, 120x60 and 100x40 at width 256 take two shelves, 220 by 140 = 30800 pixels; at
        // 512 they fit on one, 370 by 80 = 29600, which wins. The wider tries give the same area,
        // and a tie changes nothing.
        for (int width = kNarrowestPart; width <= kWidestPart; width *= 2) {
            if (width < widest) continue;
            int x = 0, y = 0, shelf = 0, usedW = 0;
            std::vector<SDL_Point> place(part.size());
            for (size_t k : order) {
                // A sprite that would cross the right edge opens a new shelf below the tallest
                // sprite of the current one. In the example 150 + 120 exceeds 256, so the second
                // sprite goes to (0, 80) and the third to (120, 80).
                if (x + paddedW(k) > width) {
                    y += shelf;
                    x = shelf = 0;
                }
                place[k] = {x, y};
                x += paddedW(k);
                usedW = std::max(usedW, x);
                shelf = std::max(shelf, paddedH(k));
            }
            int usedH = y + shelf;
            if (usedH <= kWidestPart && (bestArea < 0 || static_cast<long>(usedW) * usedH < bestArea)) {
                bestArea = static_cast<long>(usedW) * usedH;
                bestW = usedW;
                bestH = usedH;
                at = place;
            }
        }
        // Falls back to the whole page when no width could hold the sprites, when there are none
        // to pack (area 0), or when the surface cannot be created.
        SDL_Surface* sheet = bestArea > 0 ? SDL_CreateRGBSurfaceWithFormat(0, bestW, bestH, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        whole = !sheet;
        if (sheet) {
            pixels = sheet;
            // Without blending the copy carries colour and alpha over unchanged; blended,
            // translucent pixels would be mixed with the empty sheet.
            SDL_SetSurfaceBlendMode(p.pixels, SDL_BLENDMODE_NONE);
            for (size_t k = 0; k < part.size(); ++k) {
                const AtlasSprite& s = sprites_[part[k]];
                // With the padding, which repeats the sprite's edge outwards.
                SDL_Rect from{s.pageX - padding_, s.pageY - padding_, s.w + 2 * padding_, s.h + 2 * padding_};
                SDL_Rect to{at[k].x, at[k].y, from.w, from.h};
                SDL_BlitSurface(p.pixels, &from, pixels, &to);
            }
        }
    }
    if (software_) {
        // Streaming, so that scaled copies can be made from the texture's
        // own pixels (texturePixels) once the decoded ones are gone.
        p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixels->w,
                                      pixels->h);
        // A texture that could not be filled is destroyed here, so that it takes the same failure
        // path as one that could not be created.
        if (p.texture && SDL_UpdateTexture(p.texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
            SDL_DestroyTexture(p.texture);
            p.texture = nullptr;
        }
    } else {
        p.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    }
    p.textureW = pixels->w;
    p.textureH = pixels->h;
    // Frees the packed sheet only; the page's own pixels are dealt with further down.
    if (pixels != p.pixels) SDL_FreeSurface(pixels);
    if (!p.texture) {
        std::fprintf(stderr, "atlas page %d: %s\n", index, SDL_GetError());
        // startDecoding and ready pass over a failed page, so the same error does not come back
        // with every draw.
        p.failed = true;
        return false;
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    p.whole = whole;
    // On a whole page the sprites nobody asked for become drawable too, at no further cost.
    p.uploaded = whole ? p.sprites : part;
    // Back to the page positions first: an earlier, partial texture may have left packed ones
    // behind.
    for (size_t s : p.sprites) {
        sprites_[s].x = sprites_[s].pageX;
        sprites_[s].y = sprites_[s].pageY;
    }
    if (!whole)
        for (size_t k = 0; k < part.size(); ++k) {
            // The cell starts with padding, so the sprite itself lies further in: a cell at (120,
            // 80) with padding 2 puts it at (122, 82).
            sprites_[part[k]].x = at[k].x + padding_;
            sprites_[part[k]].y = at[k].y + padding_;
        }
    // Pages made in code cannot be read again; the others can.
    if (!p.file.empty()) {
        SDL_FreeSurface(p.pixels);
        p.pixels = nullptr;
    }
    // Comes after the positions are set, because the texture coordinates are computed from them.
    pointSprites(index);
    return true;
}

// Returns a page to the state before its upload. settled_ is left alone, so a caller that needs
// the page again through upload clears it itself.
void Atlas::dropTexture(int index) {
    Page& p = pages_[static_cast<size_t>(index)];
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
    // Must be empty before pointSprites runs, which then leaves the page's sprites with no texture
    // instead of a destroyed one.
    p.uploaded.clear();
    p.whole = false;
    // Pixels of pages made in code stay, as they are the only source for the next texture.
    if (!p.file.empty() && p.pixels) {
        SDL_FreeSurface(p.pixels);
        p.pixels = nullptr;
    }
    pointSprites(index);
}

void Atlas::pointSprites(int index) {
    const Page& p = pages_[static_cast<size_t>(index)];
    // Clears all of the page's sprites first, so those left out of a partial texture read as not
    // resident and ready can tell.
    for (size_t s : p.sprites) sprites_[s].texture = nullptr;
    for (size_t s : p.uploaded) {
        sprites_[s].texture = p.texture;
        setTextureCoordinates(sprites_[s], p.textureW, p.textureH);
    }
}

bool Atlas::upload(SDL_Renderer* r) {
    // Textures belong to the renderer that made them, so a change drops them all. releaseTextures
    // also clears settled_, which is why the early return below does not skip the new renderer.
    // Passing null just releases.
    if (renderer_ != r) {
        releaseTextures();
        renderer_ = r;
        SDL_RendererInfo info{};
        software_ = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (settled_ || !r) return true;
    bool ok = true;
    for (int i = 0; i < pageCount(); ++i) {
        const Page& p = pages_[static_cast<size_t>(i)];
        if (!p.wanted) dropTexture(i);
        else if (!p.texture && p.pixels) ok = makeTexture(i) && ok;  // made in code
    }
    // What the background began, then whatever else is missing, each
    // page uploaded as it comes.
    ok = takeDecoded() && ok;
    // Without prefetch nothing has been decoded yet and this starts the work; with it, only pages
    // still missing are queued.
    startDecoding();
    ok = takeDecoded() && ok;
    // Set even when a page failed: the failure is reported by this call, and later ones return
    // true at once instead of trying again in every frame.
    settled_ = true;
    return ok;
}

const AtlasSprite* Atlas::ready(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    const AtlasSprite& s = sprites_[it->second];
    Page& p = pages_[static_cast<size_t>(s.page)];
    // Without a renderer, or after the page has failed, the sprite is still returned but with a
    // null texture.
    if (!s.texture && renderer_ && !p.failed) {
        late_.push_back(name);
        p.wanted = true;
        // Marks the sprite itself, so that the part packed next includes it along with those
        // already wanted.
        if (spriteWanted_.size() == sprites_.size()) spriteWanted_[it->second] = 1;
        dropTexture(s.page);  // a part without it: made again with it
        // A page the decoder already has in hand is taken from there and not read twice; other
        // finished pages are uploaded on the way. Otherwise the file is read here, and the frame
        // waits for it.
        if (decoder_->pending(s.page)) {
            takeDecoded();
        } else if (!p.pixels && !p.file.empty()) {
            p.pixels = PageDecoder::read(p.file);
            p.failed = !p.pixels;
        }
        if (p.pixels) makeTexture(s.page);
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
        if (p.texture) bytes += 4L * p.textureW * p.textureH;
    return bytes;
}

// Looks up without bringing the page in, so the texture may be null. The pointer goes into
// sprites_: adding a sprite may move it, and clear ends it.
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

// Takes ownership of the surface, which must not be null. Another pixel format is converted and
// the original freed, so the caller must not use it afterwards. The returned index is what a
// sprite gives as its page.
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
    // Without a canvas size the kept pixels become the whole picture, so any offset is reset as
    // well.
    if (sprite.canvasW <= 0 || sprite.canvasH <= 0) {
        sprite.canvasW = sprite.w;
        sprite.canvasH = sprite.h;
        sprite.keptX = sprite.keptY = 0;
    }
    sprite.pageX = sprite.x;
    sprite.pageY = sprite.y;
    // A sprite naming a page that does not exist is still stored and found by name, but joins no
    // page and gets no texture.
    bool onPage = sprite.page >= 0 && sprite.page < pageCount();
    if (onPage) {
        const Page& p = pages_[static_cast<size_t>(sprite.page)];
        setTextureCoordinates(sprite, p.width, p.height);
    }
    auto it = byName_.find(sprite.name);
    size_t index = it != byName_.end() ? it->second : sprites_.size();
    if (it != byName_.end()) {
        // A known name keeps its index, so the old entry is taken off every page list first: the
        // new sprite may lie on another page, and staying on both would let the old page overwrite
        // its texture.
        for (Page& p : pages_) {
            std::erase(p.sprites, index);
            std::erase(p.uploaded, index);
        }
        sprites_[index] = std::move(sprite);
    } else {
        byName_[sprite.name] = index;
        sprites_.push_back(std::move(sprite));
    }
    if (onPage) {
        // A page made in code and already uploaded takes it in at once.
        Page& p = pages_[static_cast<size_t>(sprites_[index].page)];
        p.sprites.push_back(index);
        // Holds only while the texture is the full page, where the coordinates computed above from
        // the page size are right. With a partial texture the sprite stays without one until ready
        // or a later upload.
        if (p.whole) {
            p.uploaded.push_back(index);
            sprites_[index].texture = p.texture;
        }
    }
}

void Atlas::clear() {
    // Stopped before the pages go, because its jobs refer to them by index and would otherwise
    // match the pages of the next index.
    decoder_->stop();
    releaseTextures();
    for (Page& p : pages_) SDL_FreeSurface(p.pixels);
    pages_.clear();
    sprites_.clear();
    byName_.clear();
    // The wanted names and the prefetch setting are kept on purpose: the next index is filtered by
    // them.
    spriteWanted_.clear();
    padding_ = 0;
}

void Atlas::setTextureCoordinates(AtlasSprite& s, int textureW, int textureH) const {
    if (textureW <= 0 || textureH <= 0) return;
    // In a texture 256 wide, x 64 and width 32 give u from 0.25 to 0.375. A mirrored sprite gets
    // the two swapped, 0.375 to 0.25, and so is drawn turned left to right from the same pixels.
    s.u0 = static_cast<float>(s.x) / textureW;
    s.v0 = static_cast<float>(s.y) / textureH;
    s.u1 = static_cast<float>(s.x + s.w) / textureW;
    s.v1 = static_cast<float>(s.y + s.h) / textureH;
    if (s.mirrored) std::swap(s.u0, s.u1);
}

}  // namespace eng

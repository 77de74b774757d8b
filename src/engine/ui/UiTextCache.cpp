/*
 * Turns label text into white textures and keeps one entry per label, so a picture is rendered
 * again only when its renderer or something that shapes it changes. A lookup compares a key string
 * built from text, font and layout values; on a mismatch the lines are wrapped, drawn onto one
 * surface and turned into a texture. The entry of a dead label stays until sweep or clear removes
 * it. Call clear while the renderers exist, because the destructor drops the entries without
 * freeing a texture.
 */
#include "engine/ui/UiTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFonts.h"

namespace eng {

namespace {

// The generation fills the high 32 bits and the index the low 32: generation 2, index 5 gives
// 0x200000005. An index reused under a new generation therefore gets its own entry. sweep splits
// the key the same way, so change both together.
uint64_t keyOf(const Object& o) { return (static_cast<uint64_t>(o.id().generation) << 32) | o.id().index; }

// Lines rendered one by one onto a white, fully transparent picture, so the
// edges keep their colour when blended.
SDL_Surface* renderLines(TTF_Font* font, const std::string& text, int wrapWidth, float lineSpacing, int hAlign) {
    auto measure = [font](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    std::vector<std::string> lines = TextLayout::wrap(text, wrapWidth, measure);
    std::vector<SDL_Surface*> pictures;
    int width = 0;
    for (const std::string& line : lines) {
        // An empty line keeps a null place in the list, so the index still gives the lines below
        // it their height.
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        pictures.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    // Rounded to the nearest pixel and at least 1: a font skip of 21 at spacing 1.5 gives 31.5, so
    // 32.
    int skip = std::max(1, static_cast<int>(static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing + 0.5f));
    // The last line takes the font height instead of a skip: three lines at skip 32 and height 24
    // need 2 * 32 + 24 = 88 pixels.
    int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    SDL_Surface* out = nullptr;
    if (width > 0 && height > 0) {
        out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (out) SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    }
    // Runs even without a target surface, because the line pictures are freed here.
    for (size_t i = 0; i < pictures.size(); ++i) {
        SDL_Surface* s = pictures[i];
        if (!s) continue;
        if (out) {
            SDL_Rect at{TextLayout::align(width, s->w, hAlign), static_cast<int>(i) * skip, s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(s, nullptr, out, &at);
        }
        SDL_FreeSurface(s);
    }
    return out;
}

}  // namespace

UiTextCache& uiTextCache() {
    static UiTextCache c;
    return c;
}

UiTextCache::~UiTextCache() {
    // Renderers are gone by now and took their textures with them.
    entries_.clear();
}

UiTextCache::Picture UiTextCache::get(SDL_Renderer* renderer, const Text& label, int pixelSize, int wrapWidth,
                                      int hAlign) {
    std::string key = label.text + '\x1f' + label.font + '\x1f' + std::to_string(pixelSize) + '\x1f' +
                      std::to_string(wrapWidth) + '\x1f' + std::to_string(label.lineSpacing) + '\x1f' +
                      std::to_string(hAlign);
    Entry& e = entries_[keyOf(label)];
    if (e.renderer == renderer && e.key == key) return e.picture;
    // A picture of another renderer may have died with it: forget it, never
    // free it here.
    if (e.renderer == renderer && e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    // The key is stored before rendering, so an empty result is kept too and is not tried again
    // until the key or the renderer changes.
    e = Entry{renderer, {}, key};
    TTF_Font* font = uiFonts().get(label.font, pixelSize);
    if (!font || label.text.empty()) return e.picture;
    SDL_Surface* s = renderLines(font, label.text, wrapWidth, label.lineSpacing, hAlign);
    if (!s) return e.picture;
    ++renders_;
    e.picture = {SDL_CreateTextureFromSurface(renderer, s), s->w, s->h};
    SDL_FreeSurface(s);
    if (e.picture.texture) SDL_SetTextureBlendMode(e.picture.texture, SDL_BLENDMODE_BLEND);
    return e.picture;
}

void UiTextCache::sweep(SDL_Renderer* renderer) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        ObjectId id{static_cast<uint32_t>(it->first & 0xFFFFFFFFu), static_cast<uint32_t>(it->first >> 32)};
        if (resolveObject(id)) {
            ++it;
            continue;
        }
        if (it->second.renderer == renderer && it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
        it = entries_.erase(it);
    }
}

void UiTextCache::clear() {
    for (auto& [id, e] : entries_)
        if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    entries_.clear();
}

}  // namespace eng

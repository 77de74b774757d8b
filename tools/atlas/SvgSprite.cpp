/*
 * Turns an SVG file into a named ARGB surface with its pivot and pixels per unit. The text is read
 * once and used twice: the root tag is searched for size and options, then the whole text is
 * rasterised at the scaled size. Problems found on the way go through fail(), which throws with
 * the source path in front, so that path is set before anything else can go wrong.
 */
#include "SvgSprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

constexpr float kDefaultPixelsPerUnit = 100;
constexpr int kMaxSide = 4096;

[[noreturn]] void fail(const std::string& source, const std::string& what) {
    throw std::runtime_error(source + ": " + what);
}

// Attributes of the root <svg> element; nanosvg ignores the ones it does
// not know, so sprite options travel inside the file itself.
std::map<std::string, std::string> rootAttributes(const std::string& text, const std::string& source) {
    size_t start = text.find("<svg");
    if (start == std::string::npos) fail(source, "no <svg> element");
    size_t end = text.find('>', start);
    if (end == std::string::npos) fail(source, "the <svg> element is not closed");
    std::string tag = text.substr(start + 4, end - start - 4);
    std::map<std::string, std::string> out;
    // Group 3 holds a double-quoted value and group 4 a single-quoted one. The pattern itself
    // contains )" and so needs the raw string's re delimiter.
    static const std::regex attr(R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*("([^"]*)"|'([^']*)'))re");
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attr); it != std::sregex_iterator(); ++it)
        out[(*it)[1]] = (*it)[3].matched ? (*it)[3].str() : (*it)[4].str();
    return out;
}

float parseNumber(const std::string& s, const std::string& source, const std::string& attr) {
    std::istringstream in(s);
    float v = 0;
    std::string unit;
    // Reads the number, then whatever is attached to it: "64px" gives 64 and "px", while "64mm" is
    // refused.
    if (!(in >> v)) fail(source, attr + " \"" + s + "\" is not a number");
    in >> unit;
    if (!unit.empty() && unit != "px") fail(source, attr + " \"" + s + "\" must be in pixels");
    return v;
}

// Size in pixels: width/height, else the viewBox.
void svgSize(const std::map<std::string, std::string>& a, const std::string& source, float& w, float& h) {
    auto has = [&](const char* k) { return a.count(k) != 0; };
    // Both are needed; a width without a height is ignored in favour of the viewBox.
    if (has("width") && has("height")) {
        w = parseNumber(a.at("width"), source, "width");
        h = parseNumber(a.at("height"), source, "height");
    } else if (has("viewBox")) {
        // x and y are read only to step over them: "0,0,64,32" gives w 64 and h 32. Stream
        // extraction would stop at a comma, hence the spaces.
        float x = 0, y = 0;
        std::string vb = a.at("viewBox");
        for (char& c : vb)
            if (c == ',') c = ' ';
        std::istringstream vbIn(vb);
        if (!(vbIn >> x >> y >> w >> h)) fail(source, "viewBox \"" + a.at("viewBox") + "\" needs four numbers");
    } else {
        fail(source, "needs width and height (pixels at 100 pixels a unit) or a viewBox");
    }
    if (!(w > 0 && h > 0)) fail(source, "width and height must be positive");
}

SurfacePtr rasterise(const std::string& text, const std::string& source, int w, int h) {
    // The stream reads text in place without copying it, and the loader leaves it open, so it is
    // closed here before the result is tested.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!raw) fail(source, std::string("cannot rasterise: ") + IMG_GetError());
    // Owned before the next check, so that a throw frees it.
    SurfacePtr img(raw);
    if (img->w <= 0 || img->h <= 0) fail(source, "rasterised to an empty image");
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(img.get(), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) fail(source, std::string("cannot convert pixels: ") + SDL_GetError());
    return SurfacePtr(argb);
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

SvgSprite loadSvgSprite(const std::filesystem::path& file, const std::filesystem::path& root, float scale) {
    SvgSprite sprite;
    sprite.name = file.stem().string();
    sprite.source = std::filesystem::relative(file, root).generic_string();
    // An empty path or one that climbs out of the root would name the file badly, so the path as
    // given is used.
    if (sprite.source.empty() || sprite.source.starts_with("..")) sprite.source = file.generic_string();

    std::ifstream in(file, std::ios::binary);
    if (!in) fail(sprite.source, "cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();

    auto attrs = rootAttributes(text, sprite.source);
    float w = 0, h = 0;
    svgSize(attrs, sprite.source, w, h);
    if (attrs.count("data-ppu")) {
        sprite.pixelsPerUnit = parseNumber(attrs["data-ppu"], sprite.source, "data-ppu");
        if (!(sprite.pixelsPerUnit > 0)) fail(sprite.source, "data-ppu must be positive");
    } else {
        sprite.pixelsPerUnit = kDefaultPixelsPerUnit;
    }
    if (attrs.count("data-pivot")) {
        std::string p = attrs["data-pivot"];
        for (char& c : p)
            if (c == ',') c = ' ';
        std::istringstream pin(p);
        if (!(pin >> sprite.pivotX >> sprite.pivotY))
            fail(sprite.source, "data-pivot \"" + attrs["data-pivot"] + "\" needs two numbers \"x y\" (0..1 from the bottom-left)");
    }

    // Rounding comes before the limits, so a side of 0.4 pixels becomes 0 and is refused, and an
    // oversized one is refused before any pixels are made.
    int pw = static_cast<int>(std::lround(w * scale));
    int ph = static_cast<int>(std::lround(h * scale));
    if (pw < 1 || ph < 1) fail(sprite.source, "is smaller than a pixel");
    if (pw > kMaxSide || ph > kMaxSide) fail(sprite.source, "is larger than " + std::to_string(kMaxSide) + " pixels");
    sprite.pixels = rasterise(text, sprite.source, pw, ph);
    // At scale 0.5 a 50-pixel side becomes 25 and 100 pixels per unit become 50, so it still spans
    // half a unit.
    sprite.pixelsPerUnit *= scale;
    return sprite;
}

SvgSprite blankSprite(const std::string& name, int w, int h) {
    SvgSprite s;
    s.name = name;
    // The atlas tool compares against this exact text to give the sprite a page group of its own,
    // so the two must change together.
    s.source = "(built in)";
    s.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.pixels.get(), nullptr, 0);
    return s;
}

// lopkin_atlas: packs the game's SVG art into atlas pages and an index.
//
//   lopkin_atlas --root assets --out build/gen/atlas [--list FILE] [--scale S]
//                [--page-size N] [--print] [FILE.svg ...]
//
// Every sprite is named by its file stem; two files with one stem fail the
// run naming both. Writes atlas-<n>.png and atlas.json (see docs/art.md).
//
// Each sprite keeps only the rectangle around its visible pixels. Pages hold
// one group of art each, the sprite's folder under art/ down to two levels
// ("stage1/tiles", "heroes/lopkin", "items"), so that a scene loads the pages
// of the art it shows and no others; a large sprite (a panel, a backdrop) has
// a page to itself, as scenes seldom share all the large art of a folder. A
// sprite that is another of its folder mirrored is drawn from the other's pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ShelfPacker.h"
#include "SpriteShape.h"
#include "SvgSprite.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPadding = 2;          // pixels around each sprite, filled with its edge
constexpr int kDefaultPageSize = 2048;
constexpr int kTransparentSide = 2;  // the built-in empty sprite
// The narrowest page tried for a group (then twice as wide, up to the page size).
constexpr int kNarrowestPage = 256;
// Sprites with this many pixels or more (with their padding) have a page of
// their own.
constexpr long kOwnPagePixels = 384L * 384;
// Opaque rectangles smaller than this (pixels) hide too little to list.
constexpr int kLeastOpaqueArea = 32 * 32;
// How far (of 255) a mirrored sprite's channels may stray from the other's.
constexpr int kMirrorSlack = 2;
const char* const kTransparent = "Transparent";

struct Options {
    fs::path root = ".";
    fs::path out = "atlas";
    float scale = 1;
    int pageSize = kDefaultPageSize;
    bool print = false;
    std::vector<fs::path> files;
};

int usage(const std::string& why) {
    std::fprintf(stderr, "lopkin_atlas: %s\n", why.c_str());
    std::fprintf(stderr,
                 "usage: lopkin_atlas --root DIR --out DIR [--list FILE] [--scale S] [--page-size N] [--print] "
                 "[FILE.svg ...]\n");
    return 2;
}

bool readList(const fs::path& list, std::vector<fs::path>& files) {
    std::ifstream in(list);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) files.emplace_back(line);
    return true;
}

// The page group of a sprite from its file under the asset root:
// "art/stage1/tiles/sand.svg" is "stage1/tiles", "art/items/carrot.svg" is
// "items", "levels/test/art/wall.svg" is "levels/test".
std::string pageGroup(const std::string& source) {
    std::vector<std::string> folders;
    for (size_t start = 0, slash; (slash = source.find('/', start)) != std::string::npos; start = slash + 1)
        folders.push_back(source.substr(start, slash - start));
    if (!folders.empty() && folders.front() == "art") folders.erase(folders.begin());
    if (folders.size() > 2) folders.resize(2);
    std::string group;
    for (const std::string& f : folders) group += (group.empty() ? "" : "/") + f;
    return group;
}

// A sprite as it goes on its page: the kept part of its canvas.
struct Packed {
    SvgSprite sprite;
    SpriteShape shape;
    int canvasW = 0, canvasH = 0;
    SurfacePtr kept;
    std::string group;
    std::string folder;  // the group before a large sprite's page of its own
};

Packed prepare(SvgSprite s) {
    Packed p;
    p.canvasW = s.pixels->w;
    p.canvasH = s.pixels->h;
    p.shape = measureShape(s.pixels.get());
    if (p.shape.kept.w <= 0) p.shape.kept = {0, 0, 1, 1};  // an empty canvas keeps one clear pixel
    const SDL_Rect& k = p.shape.kept;
    p.kept.reset(SDL_CreateRGBSurfaceWithFormat(0, k.w, k.h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(s.pixels.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s.pixels.get(), &k, p.kept.get(), nullptr);
    p.group = s.source == "(built in)" ? s.source : pageGroup(s.source);
    p.folder = p.group;
    if (static_cast<long>(k.w + 2 * kPadding) * (k.h + 2 * kPadding) >= kOwnPagePixels) p.group += "/" + s.name;
    p.sprite = std::move(s);
    return p;
}

// True when b's canvas is a's turned left to right (the right half of a
// curtain is its left half mirrored): pixel for pixel, but for the
// rasteriser's rounding at edges, which is not the same both ways round.
bool mirrorOf(const Packed& a, const Packed& b) {
    const SDL_Rect &ka = a.shape.kept, &kb = b.shape.kept;
    if (a.folder != b.folder || a.canvasW != b.canvasW || a.canvasH != b.canvasH || ka.w != kb.w || ka.h != kb.h ||
        ka.y != kb.y || kb.x != a.canvasW - ka.x - ka.w)
        return false;
    for (int y = 0; y < ka.h; ++y) {
        auto row = [y](const SDL_Surface* s) {
            return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        };
        const uint32_t *ra = row(a.kept.get()), *rb = row(b.kept.get());
        for (int x = 0; x < ka.w; ++x) {
            const uint32_t pa = ra[x], pb = rb[ka.w - 1 - x];
            const int alphaA = static_cast<int>(pa >> 24), alphaB = static_cast<int>(pb >> 24);
            if ((alphaA == 0) != (alphaB == 0) || std::abs(alphaA - alphaB) > kMirrorSlack) return false;
            // Colour as it shows: a faint pixel's colour counts for little.
            for (int shift = 0; shift < 24; shift += 8) {
                const int ca = static_cast<int>((pa >> shift) & 0xFF) * alphaA / 255;
                const int cb = static_cast<int>((pb >> shift) & 0xFF) * alphaB / 255;
                if (std::abs(ca - cb) > kMirrorSlack) return false;
            }
        }
    }
    return true;
}

// Copies the sprite's border pixels outwards into its padding, so that
// filtering at its edge never picks up a neighbour (no seams between tiles).
void extrude(SDL_Surface* page, int x, int y, int w, int h) {
    auto px = [page](int cx, int cy) -> uint32_t& {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(page->pixels) + cy * page->pitch)[cx];
    };
    for (int row = y; row < y + h; ++row)
        for (int i = 1; i <= kPadding; ++i) {
            if (x - i >= 0) px(x - i, row) = px(x, row);
            if (x + w - 1 + i < page->w) px(x + w - 1 + i, row) = px(x + w - 1, row);
        }
    int x0 = std::max(0, x - kPadding), x1 = std::min(page->w, x + w + kPadding);
    for (int col = x0; col < x1; ++col)
        for (int i = 1; i <= kPadding; ++i) {
            if (y - i >= 0) px(col, y - i) = px(col, y);
            if (y + h - 1 + i < page->h) px(col, y + h - 1 + i) = px(col, y + h - 1);
        }
}

bool writeAtomically(const fs::path& target, const std::function<bool(const fs::path&)>& write) {
    fs::path tmp = target;
    tmp += ".tmp";
    if (!write(tmp)) return false;
    std::error_code ec;
    fs::rename(tmp, target, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--root" || a == "--out" || a == "--list" || a == "--scale" || a == "--page-size") {
            const char* v = value();
            if (!v) return usage(a + " needs a value");
            if (a == "--root") opt.root = v;
            else if (a == "--out") opt.out = v;
            else if (a == "--list") {
                if (!readList(v, opt.files)) return usage(std::string("cannot read the list ") + v);
            } else if (a == "--scale") opt.scale = std::strtof(v, nullptr);
            else opt.pageSize = std::atoi(v);
        } else if (a == "--print") {
            opt.print = true;
        } else if (a.starts_with("--")) {
            return usage("unknown option " + a);
        } else {
            opt.files.emplace_back(a);
        }
    }
    if (!(opt.scale > 0) || opt.pageSize < 64) return usage("--scale must be positive and --page-size at least 64");

    // Read everything first and report every broken file at once.
    std::vector<SvgSprite> sprites;
    std::map<std::string, std::string> sourceOf;
    int errors = 0;
    for (const fs::path& f : opt.files) {
        try {
            SvgSprite s = loadSvgSprite(f, opt.root, opt.scale);
            if (s.name == kTransparent) {
                std::fprintf(stderr, "%s: the name \"%s\" is built in (it draws nothing)\n", s.source.c_str(), kTransparent);
                ++errors;
                continue;
            }
            auto [it, fresh] = sourceOf.emplace(s.name, s.source);
            if (!fresh) {
                std::fprintf(stderr, "duplicate sprite name \"%s\": %s and %s\n", s.name.c_str(), it->second.c_str(),
                             s.source.c_str());
                ++errors;
                continue;
            }
            sprites.push_back(std::move(s));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ++errors;
        }
    }
    if (errors) {
        std::fprintf(stderr, "lopkin_atlas: %d problem%s, no atlas written\n", errors, errors == 1 ? "" : "s");
        return 1;
    }
    sprites.push_back(blankSprite(kTransparent, kTransparentSide, kTransparentSide));
    std::vector<Packed> packed;
    for (SvgSprite& s : sprites) packed.push_back(prepare(std::move(s)));
    // A sprite that is another mirrored takes no pixels of its own: it is
    // drawn from the other's, turned.
    std::vector<Packed> mirrored;
    std::vector<std::string> mirroredFrom;
    for (size_t i = 0; i < packed.size();) {
        auto from = std::find_if(packed.begin(), packed.begin() + static_cast<long>(i),
                                 [&](const Packed& a) { return mirrorOf(a, packed[i]); });
        if (from == packed.begin() + static_cast<long>(i) || packed[i].shape.kept.w == 1) {
            ++i;
            continue;
        }
        mirroredFrom.push_back(from->sprite.name);
        mirrored.push_back(std::move(packed[i]));
        packed.erase(packed.begin() + static_cast<long>(i));
    }

    // Group by group; in a group tallest first packs shelves tightly; names
    // keep the output stable.
    std::sort(packed.begin(), packed.end(), [](const Packed& a, const Packed& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.kept->h != b.kept->h) return a.kept->h > b.kept->h;
        if (a.kept->w != b.kept->w) return a.kept->w > b.kept->w;
        return a.sprite.name < b.sprite.name;
    });
    struct Page {
        std::string group;
        int width = 0, height = 0;
    };
    std::vector<Page> layout;
    std::vector<ShelfPacker::Place> places(packed.size());
    for (size_t first = 0; first < packed.size();) {
        size_t end = first;
        while (end < packed.size() && packed[end].group == packed[first].group) ++end;
        // Narrower pages waste less on a small group's last shelf: the
        // narrowest that packs the group into the fewest pixels wins.
        std::optional<ShelfPacker> best;
        std::vector<ShelfPacker::Place> bestPlaces;
        std::vector<int> widths;
        for (int w = kNarrowestPage; w < opt.pageSize; w *= 2) widths.push_back(w);
        widths.push_back(opt.pageSize);
        for (int width : widths) {
            ShelfPacker packer(width, opt.pageSize);
            std::vector<ShelfPacker::Place> at(end - first);
            bool fits = true;
            for (size_t i = first; i < end && fits; ++i)
                fits = packer.place(packed[i].kept->w + 2 * kPadding, packed[i].kept->h + 2 * kPadding, at[i - first]);
            if (fits && (!best || packer.pageCount() < best->pageCount() ||
                         (packer.pageCount() == best->pageCount() && packer.usedArea() < best->usedArea()))) {
                best = packer;
                bestPlaces = at;
            }
        }
        if (!best) {
            for (size_t i = first; i < end; ++i)
                if (packed[i].kept->w + 2 * kPadding > opt.pageSize || packed[i].kept->h + 2 * kPadding > opt.pageSize)
                    std::fprintf(stderr, "%s: %dx%d pixels do not fit on a %d-pixel atlas page\n",
                                 packed[i].sprite.source.c_str(), packed[i].kept->w, packed[i].kept->h, opt.pageSize);
            return 1;
        }
        ShelfPacker& packer = *best;
        for (size_t i = first; i < end; ++i) {
            places[i] = bestPlaces[i - first];
            places[i].page += static_cast<int>(layout.size());
        }
        for (int pg = 0; pg < packer.pageCount(); ++pg)
            layout.push_back({packed[first].group, packer.usedWidth(pg), packer.usedHeight(pg)});
        first = end;
    }

    std::vector<SurfacePtr> pages;
    for (const Page& pg : layout) {
        pages.emplace_back(SDL_CreateRGBSurfaceWithFormat(0, pg.width, pg.height, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(pages.back().get(), nullptr, 0);
    }
    nlohmann::json index;
    index["version"] = 2;
    index["padding"] = kPadding;
    index["sprites"] = nlohmann::json::array();
    for (size_t i = 0; i < packed.size(); ++i) {
        const Packed& p = packed[i];
        const SvgSprite& s = p.sprite;
        const ShelfPacker::Place& pl = places[i];
        SDL_Surface* page = pages[static_cast<size_t>(pl.page)].get();
        SDL_Rect dst{pl.x + kPadding, pl.y + kPadding, p.kept->w, p.kept->h};
        SDL_SetSurfaceBlendMode(p.kept.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(p.kept.get(), nullptr, page, &dst);
        extrude(page, dst.x, dst.y, dst.w, dst.h);
        nlohmann::json entry = {{"name", s.name},
                                {"page", pl.page},
                                {"rect", {dst.x, dst.y, dst.w, dst.h}},
                                {"size", {p.canvasW, p.canvasH}},
                                {"offset", {p.shape.kept.x, p.shape.kept.y}},
                                {"pivot", {s.pivotX, s.pivotY}},
                                {"pixelsPerUnit", s.pixelsPerUnit},
                                {"opaque", p.shape.allOpaque},
                                {"source", s.source}};
        const SDL_Rect& o = p.shape.opaque;
        if (!p.shape.allOpaque && o.w * o.h >= kLeastOpaqueArea) entry["opaqueRect"] = {o.x, o.y, o.w, o.h};
        index["sprites"].push_back(std::move(entry));
        if (opt.print)
            std::printf("%s %dx%d pivot %g,%g ppu %g kept %d,%d %dx%d page %d (%s)\n", s.name.c_str(), p.canvasW,
                        p.canvasH, s.pivotX, s.pivotY, s.pixelsPerUnit, p.shape.kept.x, p.shape.kept.y, dst.w, dst.h,
                        pl.page, p.group.c_str());
    }
    for (size_t m = 0; m < mirrored.size(); ++m) {
        const Packed& p = mirrored[m];
        const SvgSprite& s = p.sprite;
        auto from = std::find_if(index["sprites"].begin(), index["sprites"].end(),
                                 [&](const nlohmann::json& e) { return e["name"] == mirroredFrom[m]; });
        // What is drawn is the other's pixels turned: their shape, turned.
        const Packed& other = *std::find_if(packed.begin(), packed.end(),
                                            [&](const Packed& a) { return a.sprite.name == mirroredFrom[m]; });
        const SDL_Rect &k = other.shape.kept, &o = other.shape.opaque;
        nlohmann::json entry = {{"name", s.name},
                                {"page", (*from)["page"]},
                                {"rect", (*from)["rect"]},
                                {"mirrored", true},
                                {"size", {p.canvasW, p.canvasH}},
                                {"offset", {p.canvasW - k.x - k.w, k.y}},
                                {"pivot", {s.pivotX, s.pivotY}},
                                {"pixelsPerUnit", s.pixelsPerUnit},
                                {"opaque", other.shape.allOpaque},
                                {"source", s.source}};
        if (!other.shape.allOpaque && o.w * o.h >= kLeastOpaqueArea)
            entry["opaqueRect"] = {p.canvasW - o.x - o.w, o.y, o.w, o.h};
        index["sprites"].push_back(std::move(entry));
        if (opt.print) std::printf("%s mirrors %s\n", s.name.c_str(), mirroredFrom[m].c_str());
    }
    std::sort(index["sprites"].begin(), index["sprites"].end(),
              [](const nlohmann::json& a, const nlohmann::json& b) { return a["name"] < b["name"]; });

    std::error_code ec;
    fs::create_directories(opt.out, ec);
    index["pages"] = nlohmann::json::array();
    for (size_t p = 0; p < pages.size(); ++p) {
        std::string file = "atlas-" + std::to_string(p) + ".png";
        bool ok = writeAtomically(opt.out / file, [&](const fs::path& tmp) {
            return IMG_SavePNG(pages[p].get(), tmp.string().c_str()) == 0;
        });
        if (!ok) {
            std::fprintf(stderr, "lopkin_atlas: cannot write %s: %s\n", (opt.out / file).string().c_str(), IMG_GetError());
            return 1;
        }
        index["pages"].push_back(
            {{"file", file}, {"width", pages[p]->w}, {"height", pages[p]->h}, {"group", layout[p].group}});
    }
    // Pages of an earlier, larger atlas would only confuse the asset list.
    for (size_t p = pages.size();; ++p) {
        fs::path stale = opt.out / ("atlas-" + std::to_string(p) + ".png");
        if (!fs::remove(stale, ec)) break;
    }
    bool ok = writeAtomically(opt.out / "atlas.json", [&](const fs::path& tmp) {
        std::ofstream out(tmp);
        out << index.dump(1) << "\n";
        return static_cast<bool>(out.flush());
    });
    if (!ok) {
        std::fprintf(stderr, "lopkin_atlas: cannot write %s\n", (opt.out / "atlas.json").string().c_str());
        return 1;
    }
    std::printf("atlas: %zu sprites on %zu page%s\n", sprites.size(), pages.size(), pages.size() == 1 ? "" : "s");
    return 0;
}

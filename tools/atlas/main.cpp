// lopkin_atlas: packs the game's SVG art into atlas pages and an index.
//
//   lopkin_atlas --root assets --out build/gen/atlas [--list FILE] [--scale S]
//                [--page-size N] [--print] [FILE.svg ...]
//
// Every sprite is named by its file stem; two files with one stem fail the
// run naming both. Writes atlas-<n>.png and atlas.json (see docs/art.md).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ShelfPacker.h"
#include "SvgSprite.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPadding = 2;          // pixels around each sprite, filled with its edge
constexpr int kDefaultPageSize = 2048;
constexpr int kTransparentSide = 2;  // the built-in empty sprite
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

// True when every pixel is fully opaque (it can then be drawn without blending).
bool opaque(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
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

    // Tallest first packs shelves tightly; names keep the output stable.
    std::sort(sprites.begin(), sprites.end(), [](const SvgSprite& a, const SvgSprite& b) {
        if (a.pixels->h != b.pixels->h) return a.pixels->h > b.pixels->h;
        if (a.pixels->w != b.pixels->w) return a.pixels->w > b.pixels->w;
        return a.name < b.name;
    });
    ShelfPacker packer(opt.pageSize);
    std::vector<ShelfPacker::Place> places(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SvgSprite& s = sprites[i];
        if (!packer.place(s.pixels->w + 2 * kPadding, s.pixels->h + 2 * kPadding, places[i])) {
            std::fprintf(stderr, "%s: %dx%d pixels do not fit on a %d-pixel atlas page\n", s.source.c_str(),
                         s.pixels->w, s.pixels->h, opt.pageSize);
            return 1;
        }
    }

    std::vector<SurfacePtr> pages;
    for (int p = 0; p < packer.pageCount(); ++p) {
        pages.emplace_back(SDL_CreateRGBSurfaceWithFormat(0, packer.usedWidth(p), packer.usedHeight(p), 32,
                                                          SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(pages.back().get(), nullptr, 0);
    }
    nlohmann::json index;
    index["version"] = 1;
    index["sprites"] = nlohmann::json::array();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SvgSprite& s = sprites[i];
        const ShelfPacker::Place& pl = places[i];
        SDL_Surface* page = pages[static_cast<size_t>(pl.page)].get();
        SDL_Rect dst{pl.x + kPadding, pl.y + kPadding, s.pixels->w, s.pixels->h};
        SDL_SetSurfaceBlendMode(s.pixels.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s.pixels.get(), nullptr, page, &dst);
        extrude(page, dst.x, dst.y, dst.w, dst.h);
        index["sprites"].push_back({{"name", s.name},
                                    {"page", pl.page},
                                    {"rect", {dst.x, dst.y, dst.w, dst.h}},
                                    {"pivot", {s.pivotX, s.pivotY}},
                                    {"pixelsPerUnit", s.pixelsPerUnit},
                                    {"opaque", opaque(s.pixels.get())},
                                    {"source", s.source}});
        if (opt.print)
            std::printf("%s %dx%d pivot %g,%g ppu %g\n", s.name.c_str(), dst.w, dst.h, s.pivotX, s.pivotY,
                        s.pixelsPerUnit);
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
        index["pages"].push_back({{"file", file}, {"width", pages[p]->w}, {"height", pages[p]->h}});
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

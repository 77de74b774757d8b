#pragma once
// One sprite of the atlas as the artist made it: an SVG file, rasterised at
// its own size, with the options its root element carries.
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct SvgSprite {
    std::string name;    // the file stem
    std::string source;  // path relative to the asset root, for messages and the index
    SurfacePtr pixels;   // ARGB8888
    float pivotX = 0.5f, pivotY = 0.5f;  // 0..1 from the bottom-left
    float pixelsPerUnit = 100;
};

// Reads and rasterises one SVG, scaled by `scale` (pixels per unit scale
// with it, so world sizes stay). Throws std::runtime_error naming the file.
SvgSprite loadSvgSprite(const std::filesystem::path& file, const std::filesystem::path& root, float scale);

// A sprite made in code (the built-in "Transparent").
SvgSprite blankSprite(const std::string& name, int w, int h);

#pragma once
// The grid of a Tiled map: how its pixels (y down, from the top-left corner)
// become world units (y up, from the bottom-left corner), and what a tile
// number holds. Shared by the parts of the Tiled reader.
#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/loader/TiledLimits.h"
#include "engine/loader/TiledTileset.h"

namespace eng {

// Pixel sizes closer than this are the same.
constexpr float kPixelEpsilon = 0.01f;
// The top bits of a tile number: horizontal, vertical, diagonal, hexagonal.
constexpr uint32_t kFlipBits = 0xF0000000u;
constexpr uint32_t kFlipHorizontal = 0x80000000u;
constexpr uint32_t kFlipVertical = 0x40000000u;

struct TiledGrid {
    int width = 0, height = 0;  // cells
    float tileWidth = 1, tileHeight = 1;  // pixels
    float unitsPerTile = 1;

    float sx() const { return unitsPerTile / tileWidth; }
    float sy() const { return unitsPerTile / tileHeight; }
    Vec2 world(Vec2 px) const { return {px.x * sx(), (static_cast<float>(height) * tileHeight - px.y) * sy()}; }
    Vec2 worldSize(Vec2 px) const { return {px.x * sx(), px.y * sy()}; }
    // How far a pixel number of the map may go, along each axis: the reach
    // of a level in world units, in pixels.
    Vec2 reach() const { return {tiled::kWorldReach / sx(), tiled::kWorldReach / sy()}; }
};

// A tile number looked up in the map's tilesets.
struct TileRef {
    const TiledTileset* set = nullptr;
    const TiledTile* tile = nullptr;  // null when no tileset has the number
    uint32_t flags = 0;               // flip bits
};

// For messages: "<layer>: cell (3, 7)".
inline std::string cellWhere(const std::string& layerWhere, int col, int row) {
    return layerWhere + ": cell (" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

inline nlohmann::json vec(Vec2 v) { return nlohmann::json::array({v.x, v.y}); }

// Tiled turns clockwise on screen, y down.
inline Vec2 rotateDown(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace eng

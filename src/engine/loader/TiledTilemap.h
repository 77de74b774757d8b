#pragma once
// The Tilemap of a tile layer: each cell's sprite, checked, and the
// component's description, written from a Tilemap filled in by its members
// (so every field it gets is one the Tilemap registers).
#include <string>
#include <vector>

#include "engine/loader/TiledGrid.h"
#include "engine/scene/SceneData.h"

namespace eng {

// The sprite of the tile in cell (col, row) of the layer at where. Throws
// LoadError naming the cell (or the tile) for a turned tile or one without
// a sprite.
const std::string& cellSprite(const TileRef& r, int col, int row, const std::string& where);

struct TileLayerLook {
    Vec2 offset;  // pixels from the map's corner
    float opacity = 1;
    float parallax = 1;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

// tiles: w × h sprite names, row-major from the top row, "" for none.
ComponentDesc tilemapDesc(const TiledGrid& grid, int w, int h, const TileLayerLook& look,
                          std::vector<std::string> tiles);

}  // namespace eng

/*
 * Turns a tile layer's cells into a drawable tilemap: cellSprite resolves a cell to its sprite
 * name or throws, and tilemapDesc packs the names and the layer's look into a component
 * description.
 */
#include "engine/loader/TiledTilemap.h"

#include "engine/io/Errors.h"
#include "engine/render/Tilemap.h"

namespace eng {

const std::string& cellSprite(const TileRef& r, int col, int row, const std::string& where) {
    // r.tile must not be null here, so empty cells have to be sorted out before the call.
    if (r.flags)
        throw LoadError(cellWhere(where, col, row) +
                        ": the tile is flipped or rotated, which the tilemap cannot draw: add a turned copy of it "
                        "to the tileset");
    const TiledTile& tile = *r.tile;
    if (tile.sprite.empty())
        throw LoadError(r.set->where(tile.id) +
                        ": has no sprite: give it the property \"sprite\" or use an image collection tileset (used at " +
                        cellWhere(where, col, row) + ")");
    // The reference points into the tile itself and lives no longer than it.
    return tile.sprite;
}

ComponentDesc tilemapDesc(const TiledGrid& grid, int w, int h, const TileLayerLook& look,
                          std::vector<std::string> tiles) {
    Tilemap map;
    map.width = w;
    map.height = h;
    map.cellSize = grid.worldSize({grid.tileWidth, grid.tileHeight});
    map.origin = grid.world(look.offset);
    map.tiles = std::move(tiles);
    map.sortingLayer = look.sortingLayer;
    map.sortingOrder = look.sortingOrder;
    // White leaves the sprites' own colours as they are; only the alpha carries the layer's
    // opacity.
    map.color = {1, 1, 1, look.opacity};
    map.parallax = look.parallax;
    return describe(map);
}

}  // namespace eng

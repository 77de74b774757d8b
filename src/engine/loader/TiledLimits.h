#pragma once
// How much a level may hold. Each limit lies far above what the game's
// levels use (the largest is 230 × 14 cells, a few hundred objects, tiles of
// at most 3 shapes and polygons of at most 5 corners, 14 levels of JSON) and
// low enough that a damaged or hostile file fails at once, with a message,
// instead of filling memory, overflowing the stack or handing the physics
// numbers it cannot work with.
#include <cstddef>

namespace eng::tiled {

// Cells along a side of the map, and in all of a tile layer.
constexpr int kMaxMapSide = 10000;
constexpr long kMaxLayerCells = 1L << 18;
// Pixels in a tile of the map or of a tileset.
constexpr float kMaxTilePixels = 16384;
// World units per tile (the map property "unitsPerTile").
constexpr float kMinUnitsPerTile = 0.001f;
constexpr float kMaxUnitsPerTile = 1000;
// The map's size in world units, and how far from its corner anything in it
// may be placed (positions, sizes, corners, offsets): Box2D works in floats,
// and its queries lose their way far from the world's origin.
constexpr float kMaxWorldSize = 10000;
constexpr float kWorldReach = 10000;
// Group layers inside group layers.
constexpr int kMaxGroupDepth = 32;
// Objects in all object layers, and collision shapes of one tile.
constexpr int kMaxObjects = 10000;
constexpr size_t kMaxShapesPerTile = 64;
// Pairs of tag and physics layer among the shapes of one tile layer (each
// keeps a mark per cell).
constexpr size_t kMaxLayerTags = 64;
// Box2D takes convex polygons of at most 8 corners.
constexpr size_t kMaxPolygonCorners = 8;
// Objects a level makes, the children of its templates counted (a level of
// the game makes about 200).
constexpr size_t kMaxMadeObjects = 50000;
// Colliders that the tile layers and areas of one level make.
constexpr size_t kMaxColliders = 100000;
// Corners closer than this are one corner to Box2D (its linear slop), and a
// polygon needs some area.
constexpr float kMinCornerGap = 0.005f;
constexpr float kMinPolygonArea = 1e-5f;
// Tiles in one tileset, and the tile numbers of all of them.
constexpr int kMaxTiles = 1 << 16;
constexpr long kMaxTileNumber = 0x0FFFFFFFL;  // the bits above are flip flags

}  // namespace eng::tiled

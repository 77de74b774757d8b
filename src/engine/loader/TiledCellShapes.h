#pragma once
// The collision shapes of a tile layer's cells, grouped by tag and physics
// layer. Boxes as wide as their cell are kept per cell by their vertical
// band, so that runs of them can merge (TiledColliders.h); every other shape
// is kept as a collider of its own.
#include <map>
#include <string>
#include <vector>

#include "engine/loader/TiledGrid.h"
#include "engine/scene/SceneData.h"

namespace eng {

struct CellShapeGroup {
    std::string tag, layer;
    std::vector<int> band;    // per cell: index into bands, or -1
    std::vector<Vec2> bands;  // top and height in pixels
    // The bands by top and height counted in kPixelEpsilon steps, to find a
    // band without a search through all of them.
    std::map<std::pair<long, long>, int> bandAt;
    std::vector<ComponentDesc> shapes;
};

class CellShapes {
public:
    // A layer of w × h cells; its "tag" and "layer" properties apply to
    // shapes whose tile names none.
    CellShapes(const TiledGrid& grid, int w, int h, std::string layerTag, std::string layerPhysics);

    // The shapes of the tile in cell (col, row); the layer lies offset
    // pixels from the map's corner. Throws LoadError naming the tile and the
    // cell of the layer at where for a shape that cannot be a collider.
    void add(const TileRef& r, int col, int row, Vec2 offset, const std::string& where);

    const std::vector<CellShapeGroup>& groups() const { return groups_; }
    // The shapes kept as colliders of their own so far.
    size_t shapeCount() const { return shapeCount_; }

private:
    static void checkShape(const TiledShape& s, const std::string& where);
    int bandOf(CellShapeGroup& g, const TiledShape& s) const;
    // Which group each of the tile's shapes joins, worked out (and its
    // shapes checked) once per tile, where it is first used.
    const std::vector<int>& groupsOf(const TileRef& r, int col, int row, const std::string& where);

    const TiledGrid& grid_;
    int w_, h_;
    std::string layerTag_, layerPhysics_;
    std::vector<CellShapeGroup> groups_;
    std::map<const TiledTile*, std::vector<int>> groupsOfTile_;
    size_t shapeCount_ = 0;
};

}  // namespace eng

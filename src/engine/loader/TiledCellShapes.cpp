/*
 * Sorts the collision shapes of a layer's tiles into groups by tag and physics layer, one cell at
 * a time. The first use of a tile checks its shapes and settles their groups, and later cells
 * reuse that answer. A box that spans its cell's full width is stored as a number in the group's
 * per-cell table, pointing to a shared top and height, so that equal neighbours can be recognised
 * by comparing numbers. Other shapes become collider descriptions at once.
 */
#include "engine/loader/TiledCellShapes.h"

#include "engine/io/Errors.h"
#include "engine/loader/TiledLimits.h"
#include "engine/loader/TiledShapes.h"

namespace eng {

namespace {

constexpr float kStraight = 1e-4f;

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

}  // namespace

// The grid is kept by reference and must outlive this object; w and h fix the size of each group's
// cell table.
CellShapes::CellShapes(const TiledGrid& grid, int w, int h, std::string layerTag, std::string layerPhysics)
    : grid_(grid), w_(w), h_(h), layerTag_(std::move(layerTag)), layerPhysics_(std::move(layerPhysics)) {}

void CellShapes::checkShape(const TiledShape& s, const std::string& where) {
    switch (s.kind) {
        case TiledShape::Kind::Rect: return;
        case TiledShape::Kind::Ellipse:
            if (std::fabs(s.width - s.height) > kPixelEpsilon)
                fail(where, "an ellipse collision shape must be a circle (equal width and height)");
            return;
        case TiledShape::Kind::Polygon:
            if (s.points.size() < 3) fail(where, "a collision polygon needs three points or more");
            return;
        default: fail(where, "collision shapes are rectangles, circles and polygons; remove the point, line or text");
    }
}

int CellShapes::bandOf(CellShapeGroup& g, const TiledShape& s) const {
    // A band within kPixelEpsilon has its step at most one step off.
    const long top = std::lround(s.y / kPixelEpsilon), height = std::lround(s.height / kPixelEpsilon);
    int found = -1;
    for (long dt = -1; dt <= 1; ++dt)
        for (long dh = -1; dh <= 1; ++dh) {
            auto it = g.bandAt.find({top + dt, height + dh});
            if (it == g.bandAt.end()) continue;
            Vec2 b = g.bands[static_cast<size_t>(it->second)];
            // Neighbouring steps can lie almost two epsilons apart (11.6 and 13.4 steps round to
            // 12 and 13), so the real distance is tested too. Of several matches the lowest index
            // wins, which makes the result independent of the search order.
            if (std::fabs(b.x - s.y) < kPixelEpsilon && std::fabs(b.y - s.height) < kPixelEpsilon &&
                (found < 0 || it->second < found))
                found = it->second;
        }
    if (found >= 0) return found;
    g.bands.push_back({s.y, s.height});
    found = static_cast<int>(g.bands.size() - 1);
    g.bandAt.emplace(std::pair{top, height}, found);
    return found;
}

// Cached by the tile's address, so the tile must stay where it is while this object is in use. The
// result has one group index per shape, in the order of tile.shapes.
const std::vector<int>& CellShapes::groupsOf(const TileRef& r, int col, int row, const std::string& where) {
    const TiledTile& tile = *r.tile;
    auto known = groupsOfTile_.find(&tile);
    if (known != groupsOfTile_.end()) return known->second;
    std::vector<int> of;
    for (auto& s : tile.shapes) {
        checkShape(s, r.set->where(tile.id) + " (used at " + cellWhere(where, col, row) + ")");
        // The nearest source wins: the shape's own type, then the tile's tag, then the layer's
        // tag, then "Untagged".
        std::string tag = !s.type.empty() ? s.type : !tile.tag.empty() ? tile.tag : layerTag_;
        if (tag.empty()) tag = "Untagged";
        std::string physics = physicsLayerFor(tag, !tile.layer.empty() ? tile.layer : layerPhysics_);
        int g = -1;
        for (size_t k = 0; k < groups_.size(); ++k)
            if (groups_[k].tag == tag && groups_[k].layer == physics) g = static_cast<int>(k);
        if (g < 0) {
            if (groups_.size() >= tiled::kMaxLayerTags)
                fail(cellWhere(where, col, row), "the layer's collision shapes carry more than " +
                                                     std::to_string(tiled::kMaxLayerTags) +
                                                     " tags and physics layers: split the layer");
            // Groups are remembered by index and not by pointer, because growing the vector can
            // move them.
            CellShapeGroup& fresh = groups_.emplace_back();
            fresh.tag = tag;
            fresh.layer = physics;
            // Each group has an entry for every cell of the layer, with -1 where it has no band.
            fresh.band.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), -1);
            g = static_cast<int>(groups_.size() - 1);
        }
        of.push_back(g);
    }
    return groupsOfTile_.emplace(&tile, std::move(of)).first->second;
}

void CellShapes::add(const TileRef& r, int col, int row, Vec2 offset, const std::string& where) {
    const TiledTile& tile = *r.tile;
    if (tile.shapes.empty()) return;
    const std::vector<int>& of = groupsOf(r, col, row, where);
    // Cells are numbered row by row: in a layer 10 wide, column 3 of row 2 is cell 23. The caller
    // must keep col and row inside the layer, as nothing here checks them.
    const size_t cell = static_cast<size_t>(row * w_ + col);

    // Tiles stand on the bottom edge of their cell: with 16 pixel cells, a tile 24 high in row 2
    // starts at 48 - 24 = 24, 8 above the cell's top at 32.
    Vec2 topLeft = offset + r.set->tileOffset() +
                   Vec2{static_cast<float>(col) * grid_.tileWidth,
                        static_cast<float>(row + 1) * grid_.tileHeight - tile.height};
    // Art taller than its cell (grass blades) stands on the cell's bottom:
    // its shapes are measured from the cell's top for merging.
    float rise = tile.height - grid_.tileHeight;
    bool fitsCell = std::fabs(tile.width - grid_.tileWidth) < kPixelEpsilon && rise > -kPixelEpsilon &&
                    r.set->tileOffset() == Vec2{};
    for (size_t k = 0; k < tile.shapes.size(); ++k) {
        const TiledShape& s = tile.shapes[k];
        CellShapeGroup& g = groups_[static_cast<size_t>(of[k])];
        // The shifted copy serves the band test alone. With a rise of 8, a box at y 8 in the art
        // lies at 0 in the cell; the collider below uses the unshifted shape, since topLeft
        // already includes the rise.
        TiledShape inCell = s;
        inCell.y -= rise;
        bool cellWide = fitsCell && s.kind == TiledShape::Kind::Rect && std::fabs(s.rotation) < kStraight &&
                        std::fabs(s.x) < kPixelEpsilon && std::fabs(s.width - grid_.tileWidth) < kPixelEpsilon &&
                        inCell.y > -kPixelEpsilon && inCell.y + s.height < grid_.tileHeight + kPixelEpsilon;
        // A cell holds one band per group, so a second full-width box with the same tag and
        // physics layer becomes a collider of its own.
        if (cellWide && g.band[cell] < 0) {
            g.band[cell] = bandOf(g, inCell);
        } else {
            g.shapes.push_back(tileShapeDesc(grid_, s, topLeft, isTriggerArea(g.tag),
                                             r.set->where(tile.id) + " (used at " + cellWhere(where, col, row) + ")"));
            ++shapeCount_;
        }
    }
}

}  // namespace eng

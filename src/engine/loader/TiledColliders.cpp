/*
 * Turns the cell marks of each shape group into box colliders. Cells are first sorted into rows
 * per band; neighbouring cells of a row become a run, and runs over equal columns in successive
 * rows may grow into one box. Boxes stay in whole cells until the end, when the grid converts
 * their pixel sizes and centres to world units. The group's other shapes follow the boxes
 * unchanged.
 */
#include "engine/loader/TiledColliders.h"

#include <map>
#include <set>
#include <string>

#include "engine/loader/TiledShapes.h"

namespace eng {

namespace {

// One-way ledges stop the hero from above only: stacked into one tall box,
// the lower ledges' tops would vanish inside it.
const std::set<std::string> kRowMergeOnly = {"Platform"};

std::vector<ComponentDesc> mergedBoxes(const TiledGrid& grid, const CellShapeGroup& g, int w, int h, Vec2 offset,
                                       bool trigger) {
    struct Box {
        int x0, x1, y0, y1;  // cells, x1 exclusive, y1 inclusive
        int band;
    };
    // Each band's cells row by row, so that a band costs its own cells only.
    std::vector<std::map<int, std::vector<int>>> rows(g.bands.size());
    // Scanning left to right leaves each row's columns ascending, which the run search below
    // relies on. A negative band means the cell adds no box.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (int band = g.band[static_cast<size_t>(y * w + x)]; band >= 0)
                rows[static_cast<size_t>(band)][y].push_back(x);

    std::vector<Box> done;
    for (int band = 0; band < static_cast<int>(g.bands.size()); ++band) {
        Vec2 b = g.bands[static_cast<size_t>(band)];
        // Only boxes that fill their cells can stack into taller ones.
        bool stack = !kRowMergeOnly.count(g.tag) && std::fabs(b.x) < kPixelEpsilon &&
                     std::fabs(b.y - grid.tileHeight) < kPixelEpsilon;
        std::map<std::pair<int, int>, Box> open;  // the boxes of the row above, by their columns
        int lastRow = -2;
        auto close = [&] {
            for (auto& [span, box] : open) done.push_back(box);
            open.clear();
        };
        for (auto& [y, xs] : rows[static_cast<size_t>(band)]) {
            // A row without cells ends the stacks: after row 3, row 5 starts new boxes.
            if (y != lastRow + 1) close();
            std::map<std::pair<int, int>, Box> next;
            for (size_t i = 0; i < xs.size();) {
                int x0 = xs[i], x = x0;
                // Columns 2, 3, 4, 7 give the runs [2, 5) and [7, 8).
                while (i < xs.size() && xs[i] == x) {
                    ++x;
                    ++i;
                }
                Box box{x0, x, y, y, band};
                // Only a run over exactly the same columns continues a box. The old entry must
                // leave open, or close() below would emit the shorter box as well.
                if (auto above = open.find({x0, x}); stack && above != open.end()) {
                    box.y0 = above->second.y0;
                    open.erase(above);
                }
                next.emplace(std::pair{x0, x}, box);
            }
            close();
            open = std::move(next);
            lastRow = y;
        }
        close();
    }

    std::vector<ComponentDesc> out;
    for (auto& box : done) {
        Vec2 band = g.bands[static_cast<size_t>(box.band)];
        ComponentDesc c = colliderDesc(kBoxCollider, trigger);
        // y1 is inclusive, so the last row adds the band's own height: rows 2 to 4 of 16-pixel
        // tiles with band (0, 16) make 2 * 16 + 16 = 48 pixels.
        Vec2 sizePx{static_cast<float>(box.x1 - box.x0) * grid.tileWidth,
                    static_cast<float>(box.y1 - box.y0) * grid.tileHeight + band.y};
        Vec2 topLeftPx = offset + Vec2{static_cast<float>(box.x0) * grid.tileWidth,
                                       static_cast<float>(box.y0) * grid.tileHeight + band.x};
        c.fields["size"] = vec(grid.worldSize(sizePx));
        // The centre is found in pixels, where y still points down, and only then flipped by
        // world().
        c.fields["offset"] = vec(grid.world(topLeftPx + sizePx / 2));
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace

std::vector<ObjectDesc> colliderChildren(const TiledGrid& grid, const std::vector<CellShapeGroup>& groups, int w,
                                         int h, Vec2 offset) {
    std::vector<ObjectDesc> children;
    for (auto& g : groups) {
        ObjectDesc child;
        child.name = g.tag;
        // Groups may share a tag and differ in layer; the layer then goes into the name to tell
        // the children apart.
        for (auto& other : groups)
            if (&other != &g && other.tag == g.tag)
                child.name = g.tag + " (" + (g.layer.empty() ? "Default" : g.layer) + ")";
        child.tag = g.tag;
        child.layer = g.layer;
        child.components = mergedBoxes(grid, g, w, h, offset, isTriggerArea(g.tag));
        for (auto& s : g.shapes) child.components.push_back(s);
        children.push_back(std::move(child));
    }
    return children;
}

}  // namespace eng

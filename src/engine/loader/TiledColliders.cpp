#include "engine/loader/TiledColliders.h"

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
    std::vector<Box> done;
    for (int band = 0; band < static_cast<int>(g.bands.size()); ++band) {
        Vec2 b = g.bands[static_cast<size_t>(band)];
        // Only boxes that fill their cells can stack into taller ones.
        bool stack = !kRowMergeOnly.count(g.tag) && std::fabs(b.x) < kPixelEpsilon &&
                     std::fabs(b.y - grid.tileHeight) < kPixelEpsilon;
        auto in = [&](int x, int y) { return g.band[static_cast<size_t>(y * w + x)] == band; };
        std::vector<Box> open;
        for (int y = 0; y < h; ++y) {
            std::vector<Box> next;
            for (int x = 0; x < w;) {
                if (!in(x, y)) {
                    ++x;
                    continue;
                }
                int x0 = x;
                while (x < w && in(x, y)) ++x;
                Box box{x0, x, y, y, band};
                for (auto it = open.begin(); stack && it != open.end(); ++it)
                    if (it->x0 == x0 && it->x1 == x) {
                        box.y0 = it->y0;
                        open.erase(it);
                        break;
                    }
                next.push_back(box);
            }
            done.insert(done.end(), open.begin(), open.end());
            open = std::move(next);
        }
        done.insert(done.end(), open.begin(), open.end());
    }

    std::vector<ComponentDesc> out;
    for (auto& box : done) {
        Vec2 band = g.bands[static_cast<size_t>(box.band)];
        ComponentDesc c = colliderDesc(kBoxCollider, trigger);
        Vec2 sizePx{static_cast<float>(box.x1 - box.x0) * grid.tileWidth,
                    static_cast<float>(box.y1 - box.y0) * grid.tileHeight + band.y};
        Vec2 topLeftPx = offset + Vec2{static_cast<float>(box.x0) * grid.tileWidth,
                                       static_cast<float>(box.y0) * grid.tileHeight + band.x};
        c.fields["size"] = vec(grid.worldSize(sizePx));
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

#pragma once
// The collider children of a tile layer: one static object per group of
// cell shapes, its runs of cell-wide boxes merged into long boxes (and,
// where they fill their cells, stacked into tall ones).
#include <vector>

#include "engine/loader/TiledCellShapes.h"
#include "engine/scene/SceneData.h"

namespace eng {

// The layer has w × h cells and lies offset pixels from the map's corner.
std::vector<ObjectDesc> colliderChildren(const TiledGrid& grid, const std::vector<CellShapeGroup>& groups, int w,
                                         int h, Vec2 offset);

}  // namespace eng

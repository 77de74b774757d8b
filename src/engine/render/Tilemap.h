#pragma once
// A tile layer of a level: a grid of sprites drawn in one pass. Its collision
// shapes are ordinary static colliders on child objects.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class Tilemap : public Component {
public:
    int width = 0, height = 0;           // cells
    Vec2 cellSize{1, 1};                 // world units
    Vec2 origin;                         // world position of the top-left corner
    std::vector<std::string> tiles;      // row-major from the top row; "" is empty
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Color color = Color::white();
    float parallax = 1;

    // Enabled tilemaps of active objects are on the scene's draw list.
    void enableInternal() override;
    void disableInternal() override;

    const std::string& at(int col, int row) const {
        static const std::string none;
        if (col < 0 || row < 0 || col >= width || row >= height) return none;
        return tiles[static_cast<size_t>(row * width + col)];
    }
};

}  // namespace eng

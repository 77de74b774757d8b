#pragma once
// A polygon collider: corner points in local space (any winding, convex or
// not, such as a tile's slope triangle), plus the shared offset.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

    ColliderShape shapeIn(const Transform::Matrix& toFrame) const override;

    // Empty when the points make a polygon, else what is wrong with them.
    static std::string checkPoints(const std::vector<Vec2>& points);
    static void Fields(FieldList<PolygonCollider2D>& f);

private:
    // Convex pieces of the outline in local space, worked out once per outline.
    const std::vector<std::vector<Vec2>>& pieces() const;

    std::vector<Vec2> points_;
    mutable std::vector<Vec2> piecesOf_;
    mutable std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace eng

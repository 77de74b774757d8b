/*
 * Maps a box's size and offset through a matrix into a ColliderShape, and asks for a rebuild when
 * the size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

ColliderShape BoxCollider2D::shapeIn(const Transform::Matrix& m) const {
    Vec2 scale = axisScales(m);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = centerIn(m);
    // A size of {-2, 4} at scales {3, 1} gives half sizes {3, 2}.
    s.halfSize = {scale.x * std::fabs(size_.x) * 0.5f, scale.y * std::fabs(size_.y) * 0.5f};
    s.angle = std::atan2(m.b, m.a);
    return s;
}

void BoxCollider2D::Fields(FieldList<BoxCollider2D>& f) {
    baseFields(f);
    f.field("size", &BoxCollider2D::size_);
}

}  // namespace eng

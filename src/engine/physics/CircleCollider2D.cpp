/*
 * Maps a circle's radius and offset through a matrix into a ColliderShape, and asks for a rebuild
 * when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

ColliderShape CircleCollider2D::shapeIn(const Transform::Matrix& m) const {
    Vec2 scale = axisScales(m);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = centerIn(m);
    // A radius of -0.5 at scales {2, 3} gives 1.5.
    s.radius = std::fabs(radius_) * std::max(scale.x, scale.y);
    return s;
}

void CircleCollider2D::Fields(FieldList<CircleCollider2D>& f) {
    baseFields(f);
    f.field("radius", &CircleCollider2D::radius_);
}

}  // namespace eng

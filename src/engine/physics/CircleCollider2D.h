#pragma once
// A circle collider: radius and offset in local space. The radius grows with
// the larger of the two scales.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    ColliderShape shapeIn(const Transform::Matrix& toFrame) const override;

    static void Fields(FieldList<CircleCollider2D>& f);

private:
    float radius_ = 0.5f;
};

}  // namespace eng

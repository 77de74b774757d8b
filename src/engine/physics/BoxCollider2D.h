#pragma once
// A box collider: size and offset in local space.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    ColliderShape shapeIn(const Transform::Matrix& toFrame) const override;

    static void Fields(FieldList<BoxCollider2D>& f);

private:
    Vec2 size_{1, 1};
};

}  // namespace eng

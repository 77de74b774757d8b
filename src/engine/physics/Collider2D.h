#pragma once
// Base of the box and circle colliders: the trigger flag, the offset in local
// space, world bounds and the body that carries the shape.
//
// A collider rides on the nearest Rigidbody2D on its object or an ancestor;
// without one it is static. Its shape follows the object's scale (a negative
// x scale mirrors the offset). Changes to size, offset or trigger reach the
// world before the next query or step.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

// A collider's geometry in some frame (a body's, or the world).
struct ColliderShape {
    enum class Kind { Box, Circle, Polygon };
    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 halfSize;     // box
    float angle = 0;   // box, radians
    float radius = 0;  // circle
    std::vector<std::vector<Vec2>> pieces;  // polygon, as convex pieces
    bool operator==(const ColliderShape&) const = default;
};

class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // World-space box around the shape as it is now.
    Bounds bounds() const;
    // The body this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;

    // The shape in the frame into which toFrame maps this object's local space.
    virtual ColliderShape shapeIn(const Transform::Matrix& toFrame) const = 0;

    // Engine side.
    void enableInternal() override;
    void disableInternal() override;
    void destroyInternal() override;
    void onTransformChanged() override;
    bool wantsTransformEvents() const override { return true; }
    // Box2D's pieces of the shape (one, or several for a concave polygon).
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    // The body the shape is built on now (after the world's last sync).
    Rigidbody2D* carrier() const { return carrier_; }

protected:
    // Registers the fields every collider shares.
    template <class T>
    static void baseFields(FieldList<T>& f) {
        f.template field<bool>("isTrigger", &Collider2D::isTrigger_);
        f.template field<Vec2>("offset", &Collider2D::offset_);
    }
    // Size or radius changed.
    void shapeChanged();
    // The offset mapped into a frame, and the lengths of the frame's axes.
    Vec2 centerIn(const Transform::Matrix& m) const;
    static Vec2 axisScales(const Transform::Matrix& m);

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    PhysicsWorld* world() const;
    // Rebuilds the fixture when the carrying body or the shape changed.
    void refresh();
    void detach();

    bool isTrigger_ = false;
    Vec2 offset_;

    bool joined_ = false;
    int dirtySlot_ = -1;
    Rigidbody2D* carrier_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    ColliderShape built_;
    bool reshape_ = true;           // to be built anew: shape, trigger or body changed
    Transform::Matrix builtFrom_;   // world matrix the shape was built from
};

}  // namespace eng

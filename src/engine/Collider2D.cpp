/*
 * Keeps one Box2D fixture in step with a collider's transform, offset and trigger flag. Setters
 * and transform changes only mark the collider dirty with the physics world; refresh() does the
 * rebuilding, and skips it when the resulting shape is the same. The fixture hangs on the nearest
 * Rigidbody2D up the hierarchy, the carrier, or else on a static body the collider owns. detach()
 * undoes either case and has to run before the carrier changes.
 */
#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/PhysicsBridge.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"

namespace eng {

namespace {

// Box2D rounds boxes by a skin, and shapes come to rest anywhere within it.
// A quarter of the contact offset keeps two boxes at rest well inside the
// contact offset of each other.
constexpr float kBoxSkin = ContactTracker::kContactOffset * 0.25f;
// Box2D needs an area; shapes scaled to nothing keep this much.
constexpr float kMinExtent = 0.0005f;
constexpr float kDensity = 1;  // the body's mass is set on the body
constexpr float kFriction = 0.4f;
constexpr float kBounciness = 0;

// NaN, infinite, zero and negative sizes all end up as kMinExtent; 0.0003 rises to 0.0005 as well.
float extent(float v) { return std::isfinite(v) && v > kMinExtent ? v : kMinExtent; }

b2Fixture* makeFixture(b2Body* body, const ColliderShape& s, bool trigger, Collider2D* owner) {
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (s.kind == ColliderShape::Kind::Box) {
        box.SetAsBox(extent(s.halfSize.x), extent(s.halfSize.y), toB2(s.center), s.angle);
        box.m_radius = kBoxSkin;
        def.shape = &box;
    } else {
        circle.m_p = toB2(s.center);
        circle.m_radius = extent(s.radius);
        def.shape = &circle;
    }
    def.isSensor = trigger;
    def.density = kDensity;
    def.friction = kFriction;
    def.restitution = kBounciness;
    // A plain pointer back to the collider, so the fixture must not outlive it.
    def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    // CreateFixture clones the shape, so the local box and circle may go out of scope.
    return body->CreateFixture(&def);
}

}  // namespace

PhysicsWorld* Collider2D::world() const { return &gameObject()->scene()->physics(); }

void Collider2D::setIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

// reshape_ gets past the early return in refresh(), which compares only matrices. It stays set
// while the collider is not joined, so a change made then still counts later.
void Collider2D::shapeChanged() {
    reshape_ = true;
    if (joined_) world()->markDirty(this);
}

Vec2 Collider2D::centerIn(const Transform::Matrix& m) const {
    return {m.a * offset_.x + m.c * offset_.y + m.tx, m.b * offset_.x + m.d * offset_.y + m.ty};
}

// Lengths of the matrix columns, so rotation does not matter and a mirrored axis loses its sign: a
// = 0, b = -2 gives 2.
Vec2 Collider2D::axisScales(const Transform::Matrix& m) { return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)}; }

Bounds Collider2D::bounds() const {
    ColliderShape s = shapeIn(transform().worldMatrix());
    Vec2 half{s.radius, s.radius};
    if (s.kind == ColliderShape::Kind::Box) {
        float c = std::fabs(std::cos(s.angle)), n = std::fabs(std::sin(s.angle));
        // The upright box around a turned one: half sizes (2, 1) at 90 degrees give (1, 2).
        half = {c * s.halfSize.x + n * s.halfSize.y, n * s.halfSize.x + c * s.halfSize.y};
    }
    return {s.center - half, s.center + half};
}

// Starts at this object and walks up. A Rigidbody2D without a body is passed over and the search
// goes on.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->body()) return rb;
    return nullptr;
}

void Collider2D::enableInternal() {
    joined_ = true;
    world()->markDirty(this);
}

// The guard makes a second call harmless, as when destroyInternal() follows a disable.
void Collider2D::disableInternal() {
    if (!joined_) return;
    joined_ = false;
    world()->leave(this);
}

void Collider2D::destroyInternal() { disableInternal(); }

void Collider2D::onTransformChanged() {
    if (!joined_) return;
    if (carrier_ && carrier_->writingBack()) return;  // it moves with its body
    world()->markDirty(this);
}

namespace {
// Leaves out tx and ty: a pure move does not change the shape as seen from its own body.
bool sameShapeOfFrame(const Transform::Matrix& x, const Transform::Matrix& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
}
}  // namespace

void Collider2D::refresh() {
    // A body on this very object is the nearest there can be.
    Rigidbody2D* rb = carrier_ && carrier_->gameObject() == gameObject() ? carrier_ : attachedRigidbody();
    // Also covers going from the own static body to a carrier and back, so ownBody_ is null
    // whenever a carrier holds the fixture.
    if (rb != carrier_) detach();
    b2Body* host;
    const Transform* frame;
    if (rb) {
        host = rb->body();
        frame = &rb->transform();
    } else {
        b2Vec2 p = bodyPosition(transform());
        float angle = bodyAngle(transform());
        if (!ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = p;
            def.angle = angle;
            ownBody_ = world()->box2d().CreateBody(&def);
        } else if (ownBody_->GetPosition() != p || ownBody_->GetAngle() != angle) {
            // SetTransform does not wake sleeping neighbours of a static body, so they are woken
            // first, from the old place.
            wakeTouching(ownBody_);
            ownBody_->SetTransform(p, angle);
        }
        host = ownBody_;
        frame = &transform();
    }
    // Moving the object that poses the body leaves the shape in the body as it was.
    const Transform::Matrix& m = transform().worldMatrix();
    // Only a pure move ends here. A turn or scale goes on to the shape comparison, and so does a
    // collider on a child of the body's object, whose relative pose may have changed.
    if (fixture_ && !reshape_ && frame == &transform() && sameShapeOfFrame(m, builtFrom_)) return;
    ColliderShape shape = shapeIn(toBodyFrame(transform(), *frame));
    builtFrom_ = m;
    if (fixture_ && shape == built_ && fixture_->IsSensor() == isTrigger_) {
        reshape_ = false;
        return;
    }
    wakeTouching(host);
    // host is still the old fixture's body here, since a change of carrier went through detach()
    // above.
    if (fixture_) host->DestroyFixture(fixture_);
    fixture_ = makeFixture(host, shape, isTrigger_, this);
    built_ = shape;
    reshape_ = false;
    if (rb) {
        // Listed only when the carrier is new, so a rebuild does not enter the collider twice.
        if (carrier_ != rb) rb->colliders_.push_back(this);
        rb->massDirty_ = true;
    }
    carrier_ = rb;
}

// Each part is guarded, so this may run with nothing attached. The fixture goes before the own
// body, because DestroyBody frees its fixtures and would leave fixture_ dangling.
void Collider2D::detach() {
    if (fixture_) {
        wakeTouching(fixture_->GetBody());
        fixture_->GetBody()->DestroyFixture(fixture_);
        fixture_ = nullptr;
    }
    if (carrier_) {
        std::erase(carrier_->colliders_, this);
        carrier_->massDirty_ = true;
        carrier_ = nullptr;
    }
    if (ownBody_) {
        world()->box2d().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    built_ = {};
}

}  // namespace eng

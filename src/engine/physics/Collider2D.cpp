#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/PhysicsBridge.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// Box2D rounds boxes by a skin, and shapes come to rest anywhere within it.
// A quarter of the contact offset keeps two boxes at rest well inside the
// contact offset of each other.
constexpr float kBoxSkin = PhysicsWorld::kContactOffset * 0.25f;
// Box2D needs an area; shapes scaled to nothing keep this much.
constexpr float kMinExtent = 0.0005f;
// A shape's mass and inertia must stay finite numbers for Box2D: shapes
// scaled past this keep this much.
constexpr float kMaxExtent = 1e6f;
constexpr float kDensity = 1;  // the body's mass is set on the body
constexpr float kFriction = 0.4f;
constexpr float kBounciness = 0;

float extent(float v) { return std::isfinite(v) && v > kMinExtent ? std::min(v, kMaxExtent) : kMinExtent; }

float area(const std::vector<Vec2>& poly) {
    float twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// Box2D welds close corners and quietly puts a unit box in place of a piece
// it cannot use, so such pieces are left out here.
bool usablePiece(const std::vector<Vec2>& piece) {
    if (piece.size() < 3 || piece.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    for (size_t i = 0; i < piece.size(); ++i)
        if (!(std::fabs(piece[i].x) <= kMaxExtent) || !(std::fabs(piece[i].y) <= kMaxExtent) ||
            distance(piece[i], piece[(i + 1) % piece.size()]) < b2_linearSlop)
            return false;
    return area(piece) > kMinExtent * kMinExtent;
}

void finishDef(b2FixtureDef& def, const b2Shape& shape, bool trigger, Collider2D* owner) {
    def.shape = &shape;
    def.isSensor = trigger;
    def.density = kDensity;
    def.friction = kFriction;
    def.restitution = kBounciness;
    def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
}

void makeFixtures(b2Body* body, const ColliderShape& s, bool trigger, Collider2D* owner,
                  std::vector<b2Fixture*>& out) {
    b2FixtureDef def;
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            b2PolygonShape box;
            box.SetAsBox(extent(s.halfSize.x), extent(s.halfSize.y), toB2(s.center), s.angle);
            box.m_radius = kBoxSkin;
            finishDef(def, box, trigger, owner);
            out.push_back(body->CreateFixture(&def));
            break;
        }
        case ColliderShape::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = toB2(s.center);
            circle.m_radius = extent(s.radius);
            finishDef(def, circle, trigger, owner);
            out.push_back(body->CreateFixture(&def));
            break;
        }
        case ColliderShape::Kind::Polygon:
            for (const std::vector<Vec2>& piece : s.pieces) {
                if (!usablePiece(piece)) continue;
                b2Vec2 points[b2_maxPolygonVertices];
                for (size_t i = 0; i < piece.size(); ++i) points[i] = toB2(piece[i]);
                b2PolygonShape polygon;
                polygon.Set(points, static_cast<int32>(piece.size()));
                polygon.m_radius = kBoxSkin;
                finishDef(def, polygon, trigger, owner);
                out.push_back(body->CreateFixture(&def));
            }
            break;
    }
}

}  // namespace

PhysicsWorld* Collider2D::world() const { return &physicsOf(*gameObject()->scene()); }

void Collider2D::setIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::shapeChanged() {
    reshape_ = true;
    if (joined_) world()->markDirty(this);
}

Vec2 Collider2D::centerIn(const Transform::Matrix& m) const {
    return {m.a * offset_.x + m.c * offset_.y + m.tx, m.b * offset_.x + m.d * offset_.y + m.ty};
}

Vec2 Collider2D::axisScales(const Transform::Matrix& m) { return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)}; }

Bounds Collider2D::bounds() const {
    ColliderShape s = shapeIn(transform().worldMatrix());
    if (s.kind == ColliderShape::Kind::Polygon) {
        Bounds b{s.center, s.center};
        for (auto& piece : s.pieces)
            for (Vec2 p : piece) {
                b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
                b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
            }
        return b;
    }
    Vec2 half{s.radius, s.radius};
    if (s.kind == ColliderShape::Kind::Box) {
        float c = std::fabs(std::cos(s.angle)), n = std::fabs(std::sin(s.angle));
        half = {c * s.halfSize.x + n * s.halfSize.y, n * s.halfSize.x + c * s.halfSize.y};
    }
    return {s.center - half, s.center + half};
}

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
bool sameShapeOfFrame(const Transform::Matrix& x, const Transform::Matrix& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
}
}  // namespace

void Collider2D::refresh() {
    // A body on this very object is the nearest there can be.
    Rigidbody2D* rb = carrier_ && carrier_->gameObject() == gameObject() ? carrier_ : attachedRigidbody();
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
            wakeTouching(ownBody_);
            ownBody_->SetTransform(p, angle);
        }
        host = ownBody_;
        frame = &transform();
    }
    // Moving the object that poses the body leaves the shape in the body as it was.
    const Transform::Matrix& m = transform().worldMatrix();
    if (!reshape_ && frame == &transform() && sameShapeOfFrame(m, builtFrom_)) return;
    ColliderShape shape = shapeIn(toBodyFrame(transform(), *frame));
    builtFrom_ = m;
    if (!reshape_ && shape == built_) return;
    wakeTouching(host);
    for (b2Fixture* f : fixtures_) host->DestroyFixture(f);
    fixtures_.clear();
    makeFixtures(host, shape, isTrigger_, this, fixtures_);
    built_ = std::move(shape);
    reshape_ = false;
    if (rb) {
        if (carrier_ != rb) rb->colliders_.push_back(this);
        rb->massDirty_ = true;
    }
    carrier_ = rb;
}

void Collider2D::detach() {
    if (!fixtures_.empty()) {
        b2Body* host = fixtures_.front()->GetBody();
        wakeTouching(host);
        for (b2Fixture* f : fixtures_) host->DestroyFixture(f);
        fixtures_.clear();
    }
    if (carrier_) {
        std::erase(carrier_->colliders_, this);
        // At once: Box2D leaves a body without shapes no mass, and a body
        // with no mass takes no force until something else reshapes.
        carrier_->applyMass();
        carrier_ = nullptr;
    }
    if (ownBody_) {
        world()->box2d().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    reshape_ = true;
}

}  // namespace eng

#pragma once
// Small conversions between the engine's types and Box2D's, shared by the
// physics sources (not part of the engine's public face).
#include <cmath>
#include <cstdint>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

inline Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
// The Rigidbody2D behind a Box2D body; null for a static collider's own body.
inline Rigidbody2D* rigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }

// The pose a body takes from a transform: world position and z rotation.
inline b2Vec2 bodyPosition(const Transform& t) { return toB2(t.position().xy()); }
inline float bodyAngle(const Transform& t) { return t.rotation() * kDeg2Rad; }

// Maps object's local space into the frame of a body posed at frame.
inline Transform::Matrix toBodyFrame(const Transform& object, const Transform& frame) {
    const Transform::Matrix& m = object.worldMatrix();
    b2Vec2 p = bodyPosition(frame);
    float r = -bodyAngle(frame), c = std::cos(r), s = std::sin(r);
    Transform::Matrix out;
    out.a = c * m.a - s * m.b;
    out.b = s * m.a + c * m.b;
    out.c = c * m.c - s * m.d;
    out.d = s * m.c + c * m.d;
    float x = m.tx - p.x, y = m.ty - p.y;
    out.tx = c * x - s * y;
    out.ty = s * x + c * y;
    return out;
}

// Which layers ignore each other; changes bump the generation.
struct LayerRules {
    uint32_t ignores[32] = {};
    unsigned generation = 0;
};
LayerRules& layerRules();
bool fixturesIgnoreEachOther(b2Fixture* a, b2Fixture* b);

// Box2D leaves sleeping bodies where they are when what they rest on moves
// or goes away; wake them so they notice.
inline void wakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

// The radius a shape really has: a circle's; a box's skin is not counted.
inline float trueRadius(const b2Shape& s) { return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f; }

// Gap between two shapes as given (zero or less when they overlap).
inline float shapeGap(const b2Shape& a, const b2Transform& ta, const b2Shape& b, const b2Transform& tb) {
    b2DistanceInput in;
    in.proxyA.Set(&a, 0);
    in.proxyB.Set(&b, 0);
    in.transformA = ta;
    in.transformB = tb;
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance - trueRadius(a) - trueRadius(b);
}

inline float fixtureGap(b2Fixture& a, b2Fixture& b) {
    return shapeGap(*a.GetShape(), a.GetBody()->GetTransform(), *b.GetShape(), b.GetBody()->GetTransform());
}

}  // namespace eng

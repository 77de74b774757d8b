/*
 * Turns an outline of corner points into convex pieces and maps them into the frame a caller asks
 * for. The path runs from points_ through pieces(), which orders the corners counter-clockwise and
 * either keeps the outline whole or cuts it into triangles, to shapeIn(), which adds the offset
 * and applies the matrix. The cut is cached in local space, so a moved transform only repeats the
 * mapping. checkPoints() judges outlines that arrive as data.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

namespace {

// Box2D takes convex pieces of at most this many corners.
constexpr size_t kMaxPieceCorners = 8;
// An outline is cut into triangles in time that grows with the cube of its
// corners; outlines drawn by hand have a handful.
constexpr size_t kMaxOutlineCorners = 64;
// Corners this close to a straight line are dropped.
constexpr float kStraight = 1e-7f;

// Twice the signed area of the triangle o, a, b: above 0 for a left turn, below 0 for a right
// turn. (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float signedArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) twice += cross({}, p[i], p[(i + 1) % p.size()]);
    return twice * 0.5f;
}

bool convex(const std::vector<Vec2>& ccw) {
    for (size_t i = 0; i < ccw.size(); ++i)
        if (cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < -kStraight) return false;
    return true;
}

// Needs a, b, c counter-clockwise. A point on an edge counts as inside, so a corner that touches a
// candidate ear blocks it.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise outline into triangles.
std::vector<std::vector<Vec2>> triangles(std::vector<Vec2> ring) {
    std::vector<std::vector<Vec2>> out;
    while (ring.size() > 3) {
        size_t n = ring.size();
        bool clipped = false;
        // Stops at the first cut, because n and the neighbour indices no longer fit the ring after
        // an erase.
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            float turn = cross(a, b, c);
            if (std::fabs(turn) <= kStraight) {  // b lies on a straight edge
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                continue;
            }
            if (turn < 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j)
                if (j != i && j != (i + 1) % n && j != (i + n - 1) % n && inTriangle(ring[j], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return out;  // a crossing outline: keep what was found
    }
    if (ring.size() == 3 && cross(ring[0], ring[1], ring[2]) > kStraight) out.push_back(ring);
    return out;
}

}  // namespace

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

const std::vector<std::vector<Vec2>>& PolygonCollider2D::pieces() const {
    // Comparing the whole outline also catches points that were filled in through the data field,
    // without setPoints().
    if (piecesOf_ == points_) return pieces_;
    piecesOf_ = points_;
    pieces_.clear();
    if (points_.size() < 3) return pieces_;
    std::vector<Vec2> ring = points_;
    // The tests below read a left turn as convex, so a clockwise outline has to be reversed first.
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    if (convex(ring) && ring.size() <= kMaxPieceCorners) pieces_.push_back(ring);
    else pieces_ = triangles(ring);
    return pieces_;
}

ColliderShape PolygonCollider2D::shapeIn(const Transform::Matrix& m) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.center = centerIn(m);
    Vec2 o = offset();
    for (const std::vector<Vec2>& piece : pieces()) {
        // The offset is added before the matrix: with a = 2, c = 0, tx = 5 and offset 0.5, x = 1
        // lands at 2 * 1.5 + 5 = 8.
        std::vector<Vec2>& mapped = s.pieces.emplace_back();
        for (Vec2 p : piece) mapped.push_back({m.a * (p.x + o.x) + m.c * (p.y + o.y) + m.tx,
                                               m.b * (p.x + o.x) + m.d * (p.y + o.y) + m.ty});
    }
    return s;
}

std::string PolygonCollider2D::checkPoints(const std::vector<Vec2>& points) {
    if (points.size() < 3) return "a polygon needs at least 3 points, got " + std::to_string(points.size());
    if (points.size() > kMaxOutlineCorners)
        return "a polygon has at most " + std::to_string(kMaxOutlineCorners) + " points, got " +
               std::to_string(points.size()) + ": split it";
    // This must come before the area test: a NaN area compares false with <= and would pass there.
    for (Vec2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "points must be finite numbers";
    if (std::fabs(signedArea(points)) <= kStraight) return "the points enclose no area";
    return "";
}

void PolygonCollider2D::Fields(FieldList<PolygonCollider2D>& f) {
    baseFields(f);
    f.field("points", &PolygonCollider2D::points_, checkPoints);
}

}  // namespace eng

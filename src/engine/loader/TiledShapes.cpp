/*
 * Describes box, circle and polygon colliders as component data and tells which area tags are
 * triggers and which are solid. The collider makers all start from colliderDesc. Polygons go
 * through polygonDesc, which checks the corners and fixes their direction, so tileShapeDesc need
 * not care how a shape was drawn. Nothing is kept between calls.
 */
#include "engine/loader/TiledShapes.h"

#include <algorithm>
#include <set>

#include "engine/io/Assets.h"
#include "engine/io/Errors.h"
#include "engine/loader/TiledLimits.h"

namespace eng {

namespace {

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

// No tag is in both sets, so an area is either a trigger or solid.
const std::set<std::string> kTriggerAreas = {"Water", "Slope"};
const std::set<std::string> kSolidAreas = {"Ground", "Platform", "Wall", "Border", "DeadlyObject"};
// Turned by less than this, a rectangle stays a box.
constexpr float kStraight = 1e-4f;

// Shoelace formula: positive for counter-clockwise corners with y up. The square (0,0), (1,0),
// (1,1), (0,1) sums to 2 and gives 1.
float signedArea(const std::vector<Vec2>& pts) {
    float twice = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

void checkPolygon(const std::vector<Vec2>& pts, const std::string& where) {
    if (pts.size() < 3) fail(where, "a polygon needs three corners or more");
    if (pts.size() > tiled::kMaxPolygonCorners)
        fail(where, "a polygon of " + std::to_string(pts.size()) + " corners: " +
                        std::to_string(tiled::kMaxPolygonCorners) + " at most, split it");
    // The last corner is compared with the first too. The negated test also refuses NaN.
    for (size_t i = 0; i < pts.size(); ++i)
        if (!(distance(pts[i], pts[(i + 1) % pts.size()]) >= tiled::kMinCornerGap))
            fail(where, "a polygon has two corners on top of each other (corners " + std::to_string(i) + " and " +
                            std::to_string((i + 1) % pts.size()) + "): remove one");
    if (!(std::fabs(signedArea(pts)) >= tiled::kMinPolygonArea))
        fail(where, "a polygon whose corners lie on one line encloses nothing");
}

}  // namespace

bool isTriggerArea(const std::string& tag) { return kTriggerAreas.count(tag) > 0; }
bool isSolidArea(const std::string& tag) { return kSolidAreas.count(tag) > 0; }

std::string physicsLayerFor(const std::string& tag, const std::string& given) {
    if (!given.empty()) return given;
    return layers::fromName(tag) >= 0 ? tag : "";
}

ComponentDesc colliderDesc(const char* type, bool trigger) {
    ComponentDesc c;
    c.type = type;
    c.fields["isTrigger"] = trigger;
    return c;
}

ComponentDesc polygonDesc(std::vector<Vec2> pts, bool trigger, const std::string& where) {
    checkPolygon(pts, where);
    // The corners (0,0), (0,1), (1,0) have area -0.5, so they are reversed. The size of the area
    // was checked above, so the sign is clear.
    if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    ComponentDesc c = colliderDesc(kPolygonCollider, trigger);
    nlohmann::json list = nlohmann::json::array();
    for (Vec2 p : pts) list.push_back(vec(p));
    c.fields["points"] = list;
    return c;
}

ComponentDesc tileShapeDesc(const TiledGrid& grid, const TiledShape& s, Vec2 topLeft, bool trigger,
                            const std::string& where) {
    Vec2 origin = topLeft + Vec2{s.x, s.y};
    // Turns the corners around the shape's own origin while still in pixels, then converts them.
    // Should that change their direction, polygonDesc puts it right.
    auto corners = [&](std::vector<Vec2> local) {
        std::vector<Vec2> pts;
        for (Vec2 p : local) pts.push_back(grid.world(origin + rotateDown(p, s.rotation)));
        return pts;
    };
    if (s.kind == TiledShape::Kind::Ellipse) {
        ComponentDesc c = colliderDesc(kCircleCollider, trigger);
        c.fields["radius"] = s.width / 2 * grid.sx();
        // The centre turns around the shape's origin, so a rotated circle moves even though it
        // looks the same.
        c.fields["offset"] = vec(grid.world(origin + rotateDown({s.width / 2, s.height / 2}, s.rotation)));
        return c;
    }
    if (s.kind == TiledShape::Kind::Polygon) return polygonDesc(corners(s.points), trigger, where);
    // The box made below holds only a size and an offset, no angle, so a turned rectangle needs
    // its four corners.
    if (std::fabs(s.rotation) >= kStraight)
        return polygonDesc(corners({{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}}), trigger, where);
    ComponentDesc c = colliderDesc(kBoxCollider, trigger);
    c.fields["size"] = vec(grid.worldSize({s.width, s.height}));
    c.fields["offset"] = vec(grid.world(origin + Vec2{s.width / 2, s.height / 2}));
    return c;
}

}  // namespace eng

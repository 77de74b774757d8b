#include "engine/loader/TiledShapes.h"

#include <algorithm>
#include <set>

#include "engine/io/Assets.h"

namespace eng {

namespace {

const std::set<std::string> kTriggerAreas = {"Water", "Slope"};
const std::set<std::string> kSolidAreas = {"Ground", "Platform", "Wall", "Border", "DeadlyObject"};
// Turned by less than this, a rectangle stays a box.
constexpr float kStraight = 1e-4f;

void counterClockwise(std::vector<Vec2>& pts) {
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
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

ComponentDesc polygonDesc(std::vector<Vec2> pts, bool trigger) {
    counterClockwise(pts);
    ComponentDesc c = colliderDesc(kPolygonCollider, trigger);
    nlohmann::json list = nlohmann::json::array();
    for (Vec2 p : pts) list.push_back(vec(p));
    c.fields["points"] = list;
    return c;
}

ComponentDesc tileShapeDesc(const TiledGrid& grid, const TiledShape& s, Vec2 topLeft, bool trigger) {
    Vec2 origin = topLeft + Vec2{s.x, s.y};
    auto corners = [&](std::vector<Vec2> local) {
        std::vector<Vec2> pts;
        for (Vec2 p : local) pts.push_back(grid.world(origin + rotateDown(p, s.rotation)));
        return pts;
    };
    if (s.kind == TiledShape::Kind::Ellipse) {
        ComponentDesc c = colliderDesc(kCircleCollider, trigger);
        c.fields["radius"] = s.width / 2 * grid.sx();
        c.fields["offset"] = vec(grid.world(origin + rotateDown({s.width / 2, s.height / 2}, s.rotation)));
        return c;
    }
    if (s.kind == TiledShape::Kind::Polygon) return polygonDesc(corners(s.points), trigger);
    if (std::fabs(s.rotation) >= kStraight)
        return polygonDesc(corners({{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}}), trigger);
    ComponentDesc c = colliderDesc(kBoxCollider, trigger);
    c.fields["size"] = vec(grid.worldSize({s.width, s.height}));
    c.fields["offset"] = vec(grid.world(origin + Vec2{s.width / 2, s.height / 2}));
    return c;
}

}  // namespace eng

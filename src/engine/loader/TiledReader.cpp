#include "engine/loader/TiledReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/io/Errors.h"
#include "engine/loader/PrefabReader.h"
#include "engine/loader/TiledJson.h"
#include "engine/loader/TiledProperties.h"
#include "engine/loader/TiledTileset.h"
#include "engine/scene/Registry.h"

namespace eng {

using nlohmann::json;

namespace {

constexpr const char* kBox = "BoxCollider2D";
constexpr const char* kCircle = "CircleCollider2D";
constexpr const char* kPolygon = "PolygonCollider2D";
constexpr const char* kTilemap = "Tilemap";
constexpr const char* kSprite = "SpriteRenderer";

// Shapes of these types become triggers; of the solid ones, plain colliders.
// Water and slide slopes are felt by overlapping; borders and hazards kill by
// collision, so they are solid (off the hero's ray layers, it walks into them).
const std::set<std::string> kTriggerAreas = {"Water", "Slope"};
const std::set<std::string> kSolidAreas = {"Ground", "Platform", "Wall", "Border", "DeadlyObject"};
// One-way ledges stop the hero from above only: stacked into one tall box,
// the lower ledges' tops would vanish inside it.
const std::set<std::string> kRowMergeOnly = {"Platform"};

constexpr float kPixelEpsilon = 0.01f;
constexpr uint32_t kFlipBits = 0xF0000000u;  // horizontal, vertical, diagonal, hexagonal
constexpr uint32_t kFlipHorizontal = 0x80000000u;
constexpr uint32_t kFlipVertical = 0x40000000u;

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

json vec(Vec2 v) { return json::array({v.x, v.y}); }

// Tiled turns clockwise on screen, y down.
Vec2 rotateDown(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void counterClockwise(std::vector<Vec2>& pts) {
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
}

ComponentDesc collider(const char* type, bool trigger) {
    ComponentDesc c;
    c.type = type;
    c.fields["isTrigger"] = trigger;
    return c;
}

ComponentDesc polygon(std::vector<Vec2> pts, bool trigger) {
    counterClockwise(pts);
    ComponentDesc c = collider(kPolygon, trigger);
    json list = json::array();
    for (Vec2 p : pts) list.push_back(vec(p));
    c.fields["points"] = list;
    return c;
}

std::vector<uint32_t> decodeBase64(const std::string& in, const std::string& where) {
    auto value = [](char ch) -> int {
        if (ch >= 'A' && ch <= 'Z') return ch - 'A';
        if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
        if (ch >= '0' && ch <= '9') return ch - '0' + 52;
        if (ch == '+') return 62;
        if (ch == '/') return 63;
        return -1;
    };
    std::vector<uint8_t> bytes;
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : in) {
        if (ch == '=' || ch == '\n' || ch == '\r' || ch == ' ') continue;
        int v = value(ch);
        if (v < 0) fail(where, "\"data\" is not valid base64");
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>(acc >> bits));
        }
    }
    if (bytes.size() % 4) fail(where, "\"data\" does not hold whole tile numbers");
    std::vector<uint32_t> gids(bytes.size() / 4);
    for (size_t i = 0; i < gids.size(); ++i)
        gids[i] = bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 |
                  static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
    return gids;
}

// What a layer passes on to the layers in it.
struct LayerState {
    Vec2 offset;  // pixels
    float opacity = 1;
    bool visible = true;
    Vec2 parallax{1, 1};
};

class MapReader {
public:
    MapReader(const DataPath& file) : file_(file) { out_.name = fileStem(file.path); }

    LevelDesc read(const json& map);

private:
    struct TileRef {
        const TiledTileset* set = nullptr;
        const TiledTile* tile = nullptr;
        uint32_t flags = 0;
    };
    // The colliders of one tag and physics layer in a tile layer. Boxes as
    // wide as their cell are kept per cell, by their vertical band, so that
    // runs of them merge.
    struct ColliderGroup {
        std::string tag, layer;
        std::vector<int> band;    // per cell: index into bands, or -1
        std::vector<Vec2> bands;  // top and height in pixels
        std::vector<ComponentDesc> shapes;
    };

    float sx() const { return unitsPerTile_ / tileWidth_; }
    float sy() const { return unitsPerTile_ / tileHeight_; }
    Vec2 world(Vec2 px) const { return {px.x * sx(), (static_cast<float>(height_) * tileHeight_ - px.y) * sy()}; }
    Vec2 worldSize(Vec2 px) const { return {px.x * sx(), px.y * sy()}; }

    // The tile of a tile number; its tile is null when no tileset has it.
    TileRef lookup(uint32_t gid) const;
    static std::string unknownTile(uint32_t gid) {
        return "uses tile number " + std::to_string(gid & ~kFlipBits) + ", which no tileset of the map has";
    }
    void collectIds(const json& layers);
    void readLayers(const json& layers, const LayerState& parent);
    void tileLayer(const json& l, const LayerState& st, const std::string& where);
    void objectLayer(const json& l, const LayerState& st, const std::string& where);
    void object(const json& o, const LayerState& st, const std::string& physicsLayer, const std::string& sortingLayer,
                int sortingOrder);
    ComponentDesc tileShape(const TiledShape& s, Vec2 topLeft, bool trigger) const;
    static void checkTileShape(const TiledShape& s, const std::string& where);
    std::vector<ComponentDesc> mergedBoxes(const ColliderGroup& g, int w, int h, Vec2 offset, bool trigger) const;
    int bandOf(ColliderGroup& g, const TiledShape& s) const;
    std::vector<uint32_t> layerData(const json& l, const std::string& where) const;
    std::string physicsLayerFor(const std::string& tag, const std::string& given) const {
        if (!given.empty()) return given;
        return layers::fromName(tag) >= 0 ? tag : "";
    }

    DataPath file_;
    LevelDesc out_;
    int width_ = 0, height_ = 0;
    float tileWidth_ = 1, tileHeight_ = 1;
    float unitsPerTile_ = 1;
    std::vector<TiledTileset> tilesets_;
    std::set<int> objectIds_;
    int layerOrder_ = 0;
};

MapReader::TileRef MapReader::lookup(uint32_t gid) const {
    TileRef r;
    r.flags = gid & kFlipBits;
    uint32_t id = gid & ~kFlipBits;
    for (auto& ts : tilesets_)
        if (static_cast<uint32_t>(ts.firstGid()) <= id) r.set = &ts;
    if (r.set) r.tile = r.set->tile(static_cast<int>(id) - r.set->firstGid());
    return r;
}

void MapReader::collectIds(const json& layers) {
    for (auto& l : layers) {
        if (l.value("type", "") == "group") collectIds(tiled::list(l, "layers", file_.path));
        if (l.value("type", "") == "objectgroup")
            for (auto& o : tiled::list(l, "objects", file_.path)) objectIds_.insert(tiled::number(o, "id", 0, file_.path));
    }
}

std::vector<uint32_t> MapReader::layerData(const json& l, const std::string& where) const {
    std::string encoding = l.value("encoding", std::string("csv"));
    std::string compression = l.value("compression", std::string());
    if (!compression.empty())
        fail(where, "tile data is compressed (" + compression +
                        "): set Tile Layer Format to CSV or uncompressed Base64 in the map's properties");
    std::vector<uint32_t> gids;
    if (encoding == "base64") {
        gids = decodeBase64(l.value("data", std::string()), where);
    } else {
        const json& data = tiled::list(l, "data", where);
        gids.reserve(data.size());
        for (auto& v : data) gids.push_back(tiled::numberOf<uint32_t>(v, "a tile number", where));
    }
    size_t cells = static_cast<size_t>(tiled::number(l, "width", 0, where)) *
                   static_cast<size_t>(tiled::number(l, "height", 0, where));
    if (gids.size() != cells)
        fail(where, "holds " + std::to_string(gids.size()) + " tiles for " + std::to_string(cells) + " cells");
    return gids;
}

void MapReader::checkTileShape(const TiledShape& s, const std::string& where) {
    switch (s.kind) {
        case TiledShape::Kind::Rect: return;
        case TiledShape::Kind::Ellipse:
            if (std::fabs(s.width - s.height) > kPixelEpsilon)
                fail(where, "an ellipse collision shape must be a circle (equal width and height)");
            return;
        case TiledShape::Kind::Polygon:
            if (s.points.size() < 3) fail(where, "a collision polygon needs three points or more");
            return;
        default: fail(where, "collision shapes are rectangles, circles and polygons; remove the point, line or text");
    }
}

ComponentDesc MapReader::tileShape(const TiledShape& s, Vec2 topLeft, bool trigger) const {
    Vec2 origin = topLeft + Vec2{s.x, s.y};
    auto corners = [&](std::vector<Vec2> local) {
        std::vector<Vec2> pts;
        for (Vec2 p : local) pts.push_back(world(origin + rotateDown(p, s.rotation)));
        return pts;
    };
    if (s.kind == TiledShape::Kind::Ellipse) {
        ComponentDesc c = collider(kCircle, trigger);
        c.fields["radius"] = s.width / 2 * sx();
        c.fields["offset"] = vec(world(origin + rotateDown({s.width / 2, s.height / 2}, s.rotation)));
        return c;
    }
    if (s.kind == TiledShape::Kind::Polygon) return polygon(corners(s.points), trigger);
    if (std::fabs(s.rotation) >= 1e-4f)
        return polygon(corners({{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}}), trigger);
    ComponentDesc c = collider(kBox, trigger);
    c.fields["size"] = vec(worldSize({s.width, s.height}));
    c.fields["offset"] = vec(world(origin + Vec2{s.width / 2, s.height / 2}));
    return c;
}

int MapReader::bandOf(ColliderGroup& g, const TiledShape& s) const {
    for (size_t i = 0; i < g.bands.size(); ++i)
        if (std::fabs(g.bands[i].x - s.y) < kPixelEpsilon && std::fabs(g.bands[i].y - s.height) < kPixelEpsilon)
            return static_cast<int>(i);
    g.bands.push_back({s.y, s.height});
    return static_cast<int>(g.bands.size() - 1);
}

std::vector<ComponentDesc> MapReader::mergedBoxes(const ColliderGroup& g, int w, int h, Vec2 offset,
                                                  bool trigger) const {
    struct Box {
        int x0, x1, y0, y1;  // cells, x1 exclusive, y1 inclusive
        int band;
    };
    std::vector<Box> done;
    for (int band = 0; band < static_cast<int>(g.bands.size()); ++band) {
        Vec2 b = g.bands[static_cast<size_t>(band)];
        // Only boxes that fill their cells can stack into taller ones.
        bool stack = !kRowMergeOnly.count(g.tag) && std::fabs(b.x) < kPixelEpsilon &&
                     std::fabs(b.y - tileHeight_) < kPixelEpsilon;
        auto in = [&](int x, int y) { return g.band[static_cast<size_t>(y * w + x)] == band; };
        std::vector<Box> open;
        for (int y = 0; y < h; ++y) {
            std::vector<Box> next;
            for (int x = 0; x < w;) {
                if (!in(x, y)) {
                    ++x;
                    continue;
                }
                int x0 = x;
                while (x < w && in(x, y)) ++x;
                Box box{x0, x, y, y, band};
                for (auto it = open.begin(); stack && it != open.end(); ++it)
                    if (it->x0 == x0 && it->x1 == x) {
                        box.y0 = it->y0;
                        open.erase(it);
                        break;
                    }
                next.push_back(box);
            }
            done.insert(done.end(), open.begin(), open.end());
            open = std::move(next);
        }
        done.insert(done.end(), open.begin(), open.end());
    }

    std::vector<ComponentDesc> out;
    for (auto& box : done) {
        Vec2 band = g.bands[static_cast<size_t>(box.band)];
        ComponentDesc c = collider(kBox, trigger);
        Vec2 sizePx{static_cast<float>(box.x1 - box.x0) * tileWidth_,
                    static_cast<float>(box.y1 - box.y0) * tileHeight_ + band.y};
        Vec2 topLeftPx =
            offset + Vec2{static_cast<float>(box.x0) * tileWidth_, static_cast<float>(box.y0) * tileHeight_ + band.x};
        c.fields["size"] = vec(worldSize(sizePx));
        c.fields["offset"] = vec(world(topLeftPx + sizePx / 2));
        out.push_back(std::move(c));
    }
    return out;
}

void MapReader::tileLayer(const json& l, const LayerState& st, const std::string& where) {
    if (l.contains("chunks")) fail(where, "infinite maps are not read: untick Infinite in the map's properties");
    TiledProperties props = TiledProperties::parse(l, where);
    props.allowOnly({"tag", "layer", "sortingOrder", "sortingLayer"}, where);
    std::string layerTag = props.text("tag", "", where);
    std::string layerPhysics = props.text("layer", "", where);
    if (!layerPhysics.empty() && layers::fromName(layerPhysics) < 0)
        fail(where, "property \"layer\": unknown layer " + inQuotes(layerPhysics));
    int order = props.integer("sortingOrder", layerOrder_, where);

    int w = tiled::number(l, "width", 0, where), h = tiled::number(l, "height", 0, where);
    if (w < 0 || h < 0) fail(where, "has a negative size");
    std::vector<uint32_t> gids = layerData(l, where);
    json tiles = json::array();
    std::vector<ColliderGroup> groups;
    std::map<const TiledTile*, std::vector<int>> groupsOfTile;
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            size_t i = static_cast<size_t>(row * w + col);
            if (gids[i] == 0) {
                tiles.push_back("");
                continue;
            }
            auto cell = [&] { return where + ": cell (" + std::to_string(col) + ", " + std::to_string(row) + ")"; };
            TileRef r = lookup(gids[i]);
            if (!r.tile) fail(cell(), unknownTile(gids[i]));
            if (r.flags)
                fail(cell(),
                     "the tile is flipped or rotated, which the tilemap cannot draw: add a turned copy of it "
                     "to the tileset");
            const TiledTile& tile = *r.tile;
            if (tile.sprite.empty())
                fail(r.set->where(tile.id),
                     "has no sprite: give it the property \"sprite\" or use an image collection tileset (used at " +
                         cell() + ")");
            tiles.push_back(tile.sprite);
            if (tile.shapes.empty()) continue;

            // Which group each of the tile's shapes joins, worked out once per tile.
            auto known = groupsOfTile.find(&tile);
            if (known == groupsOfTile.end()) {
                std::vector<int> of;
                for (auto& s : tile.shapes) {
                    checkTileShape(s, r.set->where(tile.id) + " (used at " + cell() + ")");
                    std::string tag = !s.type.empty() ? s.type : !tile.tag.empty() ? tile.tag : layerTag;
                    if (tag.empty()) tag = "Untagged";
                    std::string physics = physicsLayerFor(tag, !tile.layer.empty() ? tile.layer : layerPhysics);
                    int g = -1;
                    for (size_t k = 0; k < groups.size(); ++k)
                        if (groups[k].tag == tag && groups[k].layer == physics) g = static_cast<int>(k);
                    if (g < 0) {
                        groups.push_back({tag, physics, std::vector<int>(gids.size(), -1), {}, {}});
                        g = static_cast<int>(groups.size() - 1);
                    }
                    of.push_back(g);
                }
                known = groupsOfTile.emplace(&tile, std::move(of)).first;
            }

            Vec2 topLeft =
                st.offset + r.set->tileOffset() +
                Vec2{static_cast<float>(col) * tileWidth_, static_cast<float>(row + 1) * tileHeight_ - tile.height};
            // Art taller than its cell (grass blades) stands on the cell's bottom:
            // its shapes are measured from the cell's top for merging.
            float rise = tile.height - tileHeight_;
            bool fitsCell = std::fabs(tile.width - tileWidth_) < kPixelEpsilon && rise > -kPixelEpsilon &&
                            r.set->tileOffset() == Vec2{};
            for (size_t k = 0; k < tile.shapes.size(); ++k) {
                const TiledShape& s = tile.shapes[k];
                ColliderGroup& g = groups[static_cast<size_t>(known->second[k])];
                TiledShape inCell = s;
                inCell.y -= rise;
                bool cellWide = fitsCell && s.kind == TiledShape::Kind::Rect && std::fabs(s.rotation) < 1e-4f &&
                                std::fabs(s.x) < kPixelEpsilon && std::fabs(s.width - tileWidth_) < kPixelEpsilon &&
                                inCell.y > -kPixelEpsilon && inCell.y + s.height < tileHeight_ + kPixelEpsilon;
                if (cellWide && g.band[i] < 0)
                    g.band[i] = bandOf(g, inCell);
                else
                    g.shapes.push_back(tileShape(s, topLeft, kTriggerAreas.count(g.tag) > 0));
            }
        }
    }

    ObjectDesc layer;
    layer.name = l.value("name", std::string());
    layer.active = st.visible;
    ComponentDesc map;
    map.type = kTilemap;
    map.fields["width"] = w;
    map.fields["height"] = h;
    map.fields["cellSize"] = vec(worldSize({tileWidth_, tileHeight_}));
    map.fields["origin"] = vec(world(st.offset));
    map.fields["tiles"] = std::move(tiles);
    map.fields["sortingLayer"] = props.text("sortingLayer", "Default", where);
    map.fields["sortingOrder"] = order;
    map.fields["color"] = json::array({1.0f, 1.0f, 1.0f, st.opacity});
    map.fields["parallax"] = st.parallax.x;
    layer.components.push_back(std::move(map));

    for (auto& g : groups) {
        ObjectDesc child;
        child.name = g.tag;
        for (auto& other : groups)
            if (&other != &g && other.tag == g.tag)
                child.name = g.tag + " (" + (g.layer.empty() ? "Default" : g.layer) + ")";
        child.tag = g.tag;
        child.layer = g.layer;
        child.components = mergedBoxes(g, w, h, st.offset, kTriggerAreas.count(g.tag) > 0);
        for (auto& s : g.shapes) child.components.push_back(s);
        layer.children.push_back(std::move(child));
    }
    out_.objects.push_back(std::move(layer));
}

void MapReader::object(const json& o, const LayerState& st, const std::string& physicsLayer,
                       const std::string& sortingLayer, int sortingOrder) {
    TiledShape s = TiledShape::parse(o, file_.path + ": object");
    std::string where =
        file_.path + ": object " + std::to_string(s.id) + (s.name.empty() ? "" : " " + inQuotes(s.name));
    if (o.contains("template"))
        fail(where, "is a Tiled template instance, which is not read: detach it (Detach Template) and give it a type");
    if (s.kind == TiledShape::Kind::Text) fail(where, "text objects are not read");
    if (s.kind == TiledShape::Kind::Polyline) fail(where, "polylines are not read: draw a polygon");

    uint32_t gid = tiled::number<uint32_t>(o, "gid", 0, where);
    TileRef tile;
    if (gid) {
        tile = lookup(gid);
        if (!tile.tile) fail(where, unknownTile(gid));
    }
    std::string type = s.type;
    if (type.empty() && tile.tile) type = tile.tile->type;

    // Where the object sits: points at the point, polygons at their first
    // corner, rectangles, ellipses and tiles at their centre.
    Vec2 at{s.x, s.y};
    if (tile.tile) {
        Vec2 a = tile.set->objectAnchor();
        at += rotateDown({(0.5f - a.x) * s.width, (0.5f - a.y) * s.height}, s.rotation);
    } else if (s.kind == TiledShape::Kind::Rect || s.kind == TiledShape::Kind::Ellipse) {
        at += rotateDown({s.width / 2, s.height / 2}, s.rotation);
    }
    Vec2 pos = world(at + st.offset);
    float rotation = s.rotation == 0 ? 0 : -s.rotation;
    Vec3 flips{tile.flags & kFlipHorizontal ? -1.0f : 1.0f, tile.flags & kFlipVertical ? -1.0f : 1.0f, 1};
    bool visible = st.visible && tiled::flag(o, "visible", true, where);
    std::string key = std::to_string(s.id);

    auto decoration = [&](ObjectDesc& d) {
        if (tile.tile->sprite.empty())
            fail(tile.set->where(tile.tile->id),
                 "has no sprite: give it the property \"sprite\" (used by " + where + ")");
        ComponentDesc r;
        r.type = kSprite;
        r.fields["sprite"] = tile.tile->sprite;
        r.fields["drawSize"] = vec(worldSize({s.width, s.height}));
        r.fields["sortingLayer"] = sortingLayer;
        r.fields["sortingOrder"] = sortingOrder;
        r.fields["color"] = json::array({1.0f, 1.0f, 1.0f, st.opacity});
        d.components.push_back(std::move(r));
    };

    ObjectDesc d;
    bool trigger = kTriggerAreas.count(type) > 0;
    if (trigger || kSolidAreas.count(type)) {
        if (s.kind == TiledShape::Kind::Point)
            fail(where, "an area of type " + inQuotes(type) + " needs a shape: a rectangle, circle, polygon or tile");
        d.name = s.name.empty() ? type : s.name;
        d.tag = type;
        d.layer = physicsLayerFor(type, physicsLayer);
        if (tile.tile) decoration(d);
        if (s.kind == TiledShape::Kind::Polygon) {
            if (s.points.size() < 3) fail(where, "an area polygon needs three points or more");
            std::vector<Vec2> pts;
            for (Vec2 p : s.points) pts.push_back({p.x * sx(), -p.y * sy()});
            d.components.push_back(polygon(pts, trigger));
        } else if (s.kind == TiledShape::Kind::Ellipse) {
            if (std::fabs(s.width - s.height) > kPixelEpsilon)
                fail(where, "an elliptic area must be a circle (equal width and height)");
            ComponentDesc c = collider(kCircle, trigger);
            c.fields["radius"] = s.width / 2 * sx();
            d.components.push_back(std::move(c));
        } else {
            ComponentDesc c = collider(kBox, trigger);
            c.fields["size"] = vec(worldSize({s.width, s.height}));
            d.components.push_back(std::move(c));
        }
        d.rotation = rotation;
        d.scale = flips;
    } else if (!type.empty()) {
        try {
            d = PrefabReader::instance(type, key);
        } catch (const LoadError& e) {
            fail(where, "type " + inQuotes(type) + ": " + e.what());
        }
        if (!s.name.empty()) d.name = s.name;
        d.rotation += rotation;
        d.scale.x *= flips.x;
        d.scale.y *= flips.y;
    } else {
        d.name = s.name.empty() ? "Object " + key : s.name;
        if (tile.tile) decoration(d);
        d.rotation = rotation;
        d.scale = flips;
    }
    d.key = key;
    d.position = {pos.x, pos.y, d.position.z};
    d.active = d.active && visible;
    TiledProperties::parse(o, where).applyTo(d, objectIds_, file_, where);
    out_.objects.push_back(std::move(d));
}

void MapReader::objectLayer(const json& l, const LayerState& st, const std::string& where) {
    TiledProperties props = TiledProperties::parse(l, where);
    props.allowOnly({"layer", "sortingOrder", "sortingLayer"}, where);
    std::string physics = props.text("layer", "", where);
    if (!physics.empty() && layers::fromName(physics) < 0)
        fail(where, "property \"layer\": unknown layer " + inQuotes(physics));
    std::string sortingLayer = props.text("sortingLayer", "Default", where);
    int order = props.integer("sortingOrder", layerOrder_, where);
    for (auto& o : tiled::list(l, "objects", where)) object(o, st, physics, sortingLayer, order);
}

void MapReader::readLayers(const json& list, const LayerState& parent) {
    for (auto& l : list) {
        LayerState st = parent;
        std::string type = l.value("type", std::string());
        std::string where = file_.path + ": layer " + inQuotes(l.value("name", std::string()));
        st.offset += Vec2{tiled::number(l, "offsetx", 0.0f, where), tiled::number(l, "offsety", 0.0f, where)};
        st.opacity *= tiled::number(l, "opacity", 1.0f, where);
        st.visible = st.visible && tiled::flag(l, "visible", true, where);
        st.parallax = {st.parallax.x * tiled::number(l, "parallaxx", 1.0f, where),
                       st.parallax.y * tiled::number(l, "parallaxy", 1.0f, where)};
        if (type == "tilelayer") {
            tileLayer(l, st, where);
        } else if (type == "objectgroup") {
            objectLayer(l, st, where);
        } else if (type == "group") {
            TiledProperties::parse(l, where).allowOnly({}, where);
            readLayers(tiled::list(l, "layers", where), st);
            continue;
        } else {
            fail(where,
                 "layers of type " + inQuotes(type) + " are not read: use tile layers, object layers and groups");
        }
        ++layerOrder_;
    }
}

LevelDesc MapReader::read(const json& map) {
    const std::string& file = file_.path;
    if (!map.is_object() || map.value("type", std::string("map")) != "map") fail(file, "is not a Tiled map");
    if (map.value("orientation", std::string("orthogonal")) != "orthogonal")
        fail(file, "only orthogonal maps are read (this one is " + map.value("orientation", std::string()) + ")");
    if (map.value("infinite", false)) fail(file, "infinite maps are not read: untick Infinite in the map's properties");
    width_ = tiled::number(map, "width", 0, file);
    height_ = tiled::number(map, "height", 0, file);
    tileWidth_ = tiled::number(map, "tilewidth", 0.0f, file);
    tileHeight_ = tiled::number(map, "tileheight", 0.0f, file);
    if (width_ <= 0 || height_ <= 0 || tileWidth_ <= 0 || tileHeight_ <= 0) fail(file, "has no size or tile size");

    std::string mapWhere = file + ": map";
    TiledProperties props = TiledProperties::parse(map, mapWhere);
    unitsPerTile_ = props.number("unitsPerTile", 1, mapWhere);
    if (!(unitsPerTile_ > 0)) fail(mapWhere, "property \"unitsPerTile\" must be above 0");

    for (auto& entry : tiled::list(map, "tilesets", file)) tilesets_.push_back(TiledTileset::read(entry, file_));
    std::sort(tilesets_.begin(), tilesets_.end(),
              [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid() < b.firstGid(); });
    collectIds(tiled::list(map, "layers", file));

    // The level's own object: components named by "Component.field" map
    // properties; everything else stays a level property.
    ObjectDesc level;
    level.name = "Level";
    std::set<std::string> plain = {"unitsPerTile"};
    for (auto& p : props.all()) {
        size_t dot = p.name.find('.');
        if (dot == std::string::npos) {
            if (p.name == "tag" || p.name == "layer" || p.name == "active") continue;
            plain.insert(p.name);
            if (p.name != "unitsPerTile") out_.properties[p.name] = p.value;
            continue;
        }
        std::string type = p.name.substr(0, dot);
        bool have = false;
        for (auto& c : level.components) have = have || c.type == type;
        if (!have) {
            if (!registry().find(type))
                fail(mapWhere + ": property " + inQuotes(p.name), "unknown component type " + inQuotes(type));
            level.components.push_back({type, json::object()});
        }
    }
    props.applyTo(level, objectIds_, file_, mapWhere, plain);
    out_.objects.push_back(std::move(level));

    readLayers(tiled::list(map, "layers", file), {});
    PrefabReader::checkReferences(out_.objects, file);
    return std::move(out_);
}

}  // namespace

LevelDesc TiledReader::readFile(const DataPath& file) {
    auto bytes = readData(file);
    if (!bytes) throw LoadError(file.path + ": no such level file");
    return parse(*bytes, file);
}

LevelDesc TiledReader::parse(const std::string& text, const DataPath& file) {
    return parse(PrefabReader::parseJson(text, file.path), file);
}

LevelDesc TiledReader::parse(const json& map, const DataPath& file) {
    try {
        return MapReader(file).read(map);
    } catch (const json::exception& e) {
        // A value of the wrong JSON type where the map format wants another.
        throw LoadError(file.path + ": not a map Tiled wrote: " + e.what());
    }
}

}  // namespace eng

#include "engine/loader/TiledReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/io/Errors.h"
#include "engine/loader/PrefabReader.h"
#include "engine/loader/TiledCellShapes.h"
#include "engine/loader/TiledColliders.h"
#include "engine/loader/TiledGrid.h"
#include "engine/loader/TiledJson.h"
#include "engine/loader/TiledProperties.h"
#include "engine/loader/TiledShapes.h"
#include "engine/loader/TiledTilemap.h"
#include "engine/loader/TiledTileset.h"
#include "engine/scene/Registry.h"

namespace eng {

using nlohmann::json;

namespace {

constexpr const char* kSprite = "SpriteRenderer";

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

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
    std::vector<uint32_t> layerData(const json& l, const std::string& where) const;

    DataPath file_;
    LevelDesc out_;
    TiledGrid grid_;
    std::vector<TiledTileset> tilesets_;
    std::set<int> objectIds_;
    int layerOrder_ = 0;
};

TileRef MapReader::lookup(uint32_t gid) const {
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
    std::vector<std::string> tiles;
    tiles.reserve(gids.size());
    CellShapes shapes(grid_, w, h, layerTag, layerPhysics);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            uint32_t gid = gids[static_cast<size_t>(row * w + col)];
            if (gid == 0) {
                tiles.emplace_back();
                continue;
            }
            TileRef r = lookup(gid);
            if (!r.tile) fail(cellWhere(where, col, row), unknownTile(gid));
            tiles.push_back(cellSprite(r, col, row, where));
            shapes.add(r, col, row, st.offset, where);
        }
    }

    ObjectDesc layer;
    layer.name = l.value("name", std::string());
    layer.active = st.visible;
    TileLayerLook look;
    look.offset = st.offset;
    look.opacity = st.opacity;
    look.parallax = st.parallax.x;
    look.sortingLayer = props.text("sortingLayer", "Default", where);
    look.sortingOrder = order;
    layer.components.push_back(tilemapDesc(grid_, w, h, look, std::move(tiles)));
    layer.children = colliderChildren(grid_, shapes.groups(), w, h, st.offset);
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
    Vec2 pos = grid_.world(at + st.offset);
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
        r.fields["drawSize"] = vec(grid_.worldSize({s.width, s.height}));
        r.fields["sortingLayer"] = sortingLayer;
        r.fields["sortingOrder"] = sortingOrder;
        r.fields["color"] = json::array({1.0f, 1.0f, 1.0f, st.opacity});
        d.components.push_back(std::move(r));
    };

    ObjectDesc d;
    bool trigger = isTriggerArea(type);
    if (trigger || isSolidArea(type)) {
        if (s.kind == TiledShape::Kind::Point)
            fail(where, "an area of type " + inQuotes(type) + " needs a shape: a rectangle, circle, polygon or tile");
        d.name = s.name.empty() ? type : s.name;
        d.tag = type;
        d.layer = physicsLayerFor(type, physicsLayer);
        if (tile.tile) decoration(d);
        if (s.kind == TiledShape::Kind::Polygon) {
            if (s.points.size() < 3) fail(where, "an area polygon needs three points or more");
            std::vector<Vec2> pts;
            for (Vec2 p : s.points) pts.push_back({p.x * grid_.sx(), -p.y * grid_.sy()});
            d.components.push_back(polygonDesc(pts, trigger));
        } else if (s.kind == TiledShape::Kind::Ellipse) {
            if (std::fabs(s.width - s.height) > kPixelEpsilon)
                fail(where, "an elliptic area must be a circle (equal width and height)");
            ComponentDesc c = colliderDesc(kCircleCollider, trigger);
            c.fields["radius"] = s.width / 2 * grid_.sx();
            d.components.push_back(std::move(c));
        } else {
            ComponentDesc c = colliderDesc(kBoxCollider, trigger);
            c.fields["size"] = vec(grid_.worldSize({s.width, s.height}));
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
    grid_.width = tiled::number(map, "width", 0, file);
    grid_.height = tiled::number(map, "height", 0, file);
    grid_.tileWidth = tiled::number(map, "tilewidth", 0.0f, file);
    grid_.tileHeight = tiled::number(map, "tileheight", 0.0f, file);
    if (grid_.width <= 0 || grid_.height <= 0 || grid_.tileWidth <= 0 || grid_.tileHeight <= 0)
        fail(file, "has no size or tile size");

    std::string mapWhere = file + ": map";
    TiledProperties props = TiledProperties::parse(map, mapWhere);
    grid_.unitsPerTile = props.number("unitsPerTile", 1, mapWhere);
    if (!(grid_.unitsPerTile > 0)) fail(mapWhere, "property \"unitsPerTile\" must be above 0");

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

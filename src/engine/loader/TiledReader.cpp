/*
 * Turns the JSON of a Tiled map into a LevelDesc, throwing LoadError at the first thing it cannot
 * take. MapReader::read checks the map's header and fills the grid, loads and sorts the tilesets,
 * gathers the object ids, and makes a "Level" object from the map's properties. Only then does it
 * walk the layers, since the walk needs the grid, tilesets and ids. Groups pass offset, opacity,
 * visibility and parallax down; a tile layer becomes one object with collider children, and an
 * entry of an object layer becomes an area, a template instance or a plain object. Running totals
 * cap the colliders and objects made.
 */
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
#include "engine/loader/TiledLimits.h"
#include "engine/loader/TiledProperties.h"
#include "engine/loader/TiledShapes.h"
#include "engine/loader/TiledTilemap.h"
#include "engine/loader/TiledTileset.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"

namespace eng {

using nlohmann::json;

namespace {

constexpr const char* kSprite = "SpriteRenderer";
// Tiled's parallax factors are around 1; a product of nested groups' factors
// stays a sane number.
constexpr float kMaxParallax = 1000;

// Being noreturn, it lets callers carry on without a fallback value once a check has failed.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Gives -1 for a character outside the alphabet, '=' included, so a misplaced '=' ends up in the
// caller's error branch.
int base64Value(char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '+') return 62;
    if (ch == '/') return 63;
    return -1;
}

// Tile numbers as Tiled writes them in base64: four bytes each, least
// significant first. Only whole groups of four characters, '=' only to pad
// the last one.
std::vector<uint32_t> decodeBase64(const std::string& in, const std::string& where) {
    // White space goes first, so that the length test and the positions of the padding count real
    // characters only.
    std::string text;
    text.reserve(in.size());
    for (char ch : in)
        if (ch != '\n' && ch != '\r' && ch != ' ' && ch != '\t') text.push_back(ch);
    if (text.size() % 4) fail(where, "\"data\" is not valid base64: its length is not a multiple of 4");
    // Counts two '=' at most. In "A===" the second character is then not taken as padding, and
    // base64Value refuses it.
    size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        // Four characters of six bits make 24 bits, first character highest. "AQAA" has the values
        // 0, 16, 0, 0, so the group is 16 << 12 = 0x010000 and gives the bytes 1, 0, 0. With
        // "AA==" after it, which adds one byte 0, the tile number is 1.
        for (size_t k = 0; k < 4; ++k) {
            char ch = text[i + k];
            bool padding = i + 4 == text.size() && k >= 4 - pad;
            int v = padding ? 0 : base64Value(ch);
            if (v < 0)
                fail(where, ch == '=' ? "\"data\" is not valid base64: '=' before its end"
                                      : "\"data\" is not valid base64: it holds '" + std::string(1, ch) + "'");
            group = group << 6 | static_cast<uint32_t>(v);
        }
        size_t keep = i + 4 == text.size() ? 3 - pad : 3;
        // Bits that padding cuts off must be zero, or two texts could stand for the same bytes.
        // "AB==" keeps one byte, but its B leaves 4096 in the lower 16 bits, so it is refused.
        if (keep < 3 && (group & ((1u << (8 * (3 - keep))) - 1)) != 0)
            fail(where, "\"data\" is not valid base64: its padding does not fit its last characters");
        for (size_t k = 0; k < keep; ++k) bytes.push_back(static_cast<uint8_t>(group >> (16 - 8 * k)));
    }
    if (bytes.size() % 4) fail(where, "\"data\" does not hold whole tile numbers");
    std::vector<uint32_t> gids(bytes.size() / 4);
    // The fourth byte is widened to unsigned before its shift: promoted to int, a value of 128 or
    // more would not fit after moving up 24 bits, and flipped tiles have such values.
    for (size_t i = 0; i < gids.size(); ++i)
        gids[i] = bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 |
                  static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
    return gids;
}

// What a layer passes on to the layers in it.
struct LayerState {
    // Going down the groups, offsets add up, opacity and parallax multiply, and visible is and-ed.
    // The defaults change nothing, so a top layer starts from a plain LayerState.
    Vec2 offset;  // pixels
    float opacity = 1;
    bool visible = true;
    Vec2 parallax{1, 1};
};

// Good for one map: the counters, ids and tilesets only grow, and read moves the result out at its
// end.
class MapReader {
public:
    MapReader(const DataPath& file) : file_(file) { out_.name = fileStem(file.path); }

    LevelDesc read(const json& map);

private:
    // The tile of a tile number; its tile is null when no tileset has it.
    TileRef lookup(uint32_t gid) const;
    // The flip flags are masked out, so the message shows the number without them.
    static std::string unknownTile(uint32_t gid) {
        return "uses tile number " + std::to_string(gid & ~kFlipBits) + ", which no tileset of the map has";
    }
    void collectIds(const json& layers, int depth);
    void readLayers(const json& layers, const LayerState& parent, int depth);
    void countColliders(size_t more, const std::string& where);
    void countMade(const ObjectDesc& d, const std::string& where);
    void checkSortingLayer(const TiledProperties& props, const std::string& where) const;
    void tileLayer(const json& l, const LayerState& st, const std::string& where);
    void objectLayer(const json& l, const LayerState& st, const std::string& where);
    void object(const json& o, const LayerState& st, const std::string& physicsLayer, const std::string& sortingLayer,
                int sortingOrder);
    std::vector<uint32_t> layerData(const json& l, const std::string& where) const;

    DataPath file_;
    LevelDesc out_;
    TiledGrid grid_;
    // Sorted by first tile number, without overlaps, once read has checked them. lookup hands out
    // pointers into this vector, so it must not change while a TileRef is in use.
    std::vector<TiledTileset> tilesets_;
    // Ids of the objects in all object layers, complete before any properties are applied, so that
    // an object can be checked against ones that come later in the map.
    std::set<int> objectIds_;
    // Number of tile and object layers finished so far, across groups; the sorting order of a
    // layer that sets none.
    int layerOrder_ = 0;
    size_t colliders_ = 0;
    size_t made_ = 0;  // objects, with the children of templates and tile layers
};

// With tilesets starting at 1 and 101, number 100 finds the second as the first one above it,
// steps back to the first and asks for its tile 99. A number below the first start leaves the set
// null too. The set can be found while the tile is not, so callers test the tile.
TileRef MapReader::lookup(uint32_t gid) const {
    TileRef r;
    r.flags = gid & kFlipBits;
    uint32_t id = gid & ~kFlipBits;
    // The last tileset that starts at or below the number (they are sorted).
    auto after = std::upper_bound(tilesets_.begin(), tilesets_.end(), id, [](uint32_t n, const TiledTileset& ts) {
        return n < static_cast<uint32_t>(ts.firstGid());
    });
    if (after != tilesets_.begin()) r.set = &*(after - 1);
    if (r.set) r.tile = r.set->tile(static_cast<int>(id) - r.set->firstGid());
    return r;
}

// Walks the same tree as readLayers, but ahead of it, and makes sure that ids are 1 or more and
// unique over the whole map, not just within a layer.
void MapReader::collectIds(const json& layers, int depth) {
    for (auto& l : layers) {
        std::string type = tiled::text(l, "type", file_.path);
        std::string where = file_.path + ": layer " + inQuotes(tiled::text(l, "name", file_.path));
        if (type == "group") {
            // Top layers have depth 0. This walk runs first, so it needs its own limit to keep a
            // deeply nested file from using up the stack.
            if (depth >= tiled::kMaxGroupDepth)
                fail(where, "group layers nest more than " + std::to_string(tiled::kMaxGroupDepth) + " deep");
            collectIds(tiled::list(l, "layers", where), depth + 1);
        }
        if (type != "objectgroup") continue;
        for (auto& o : tiled::list(l, "objects", where)) {
            int id = tiled::number(o, "id", 0, where);
            if (id < 1) fail(where, "an object without an id (Tiled numbers its objects from 1)");
            if (!objectIds_.insert(id).second) fail(where, "two objects have the id " + std::to_string(id));
            // Tested after each insertion, so an oversized map stops here and the set grows at
            // most one past the limit.
            if (objectIds_.size() > static_cast<size_t>(tiled::kMaxObjects))
                fail(file_.path, "holds more than " + std::to_string(tiled::kMaxObjects) + " objects");
        }
    }
}

// Adds first and tests after, so the message names the layer or object that went over the limit.
// The total need not be put back, as the exception ends the reading.
void MapReader::countColliders(size_t more, const std::string& where) {
    colliders_ += more;
    if (colliders_ > tiled::kMaxColliders)
        fail(where, "the level makes more than " + std::to_string(tiled::kMaxColliders) + " colliders");
}

// Counts the object and all its descendants with a list of its own instead of recursion, so deep
// templates cost no stack. A tile layer with three collider children adds 4. Call it once the
// children are in place.
void MapReader::countMade(const ObjectDesc& d, const std::string& where) {
    std::vector<const ObjectDesc*> todo{&d};
    while (!todo.empty()) {
        const ObjectDesc* next = todo.back();
        todo.pop_back();
        ++made_;
        for (auto& c : next->children) todo.push_back(&c);
    }
    if (made_ > tiled::kMaxMadeObjects)
        fail(where, "the level makes more than " + std::to_string(tiled::kMaxMadeObjects) +
                        " objects, the templates' own counted");
}

void MapReader::checkSortingLayer(const TiledProperties& props, const std::string& where) const {
    if (!props.find("sortingLayer")) return;
    // The eng:: is needed: without it the name would mean this member function, which takes other
    // arguments.
    if (std::string problem = eng::checkSortingLayer(props.text("sortingLayer", "", where)); !problem.empty())
        fail(where + ": property \"sortingLayer\"", problem);
}

// Returns one number per cell, row by row, with the flip flags still in it. A layer that names no
// encoding is read as a plain JSON array.
std::vector<uint32_t> MapReader::layerData(const json& l, const std::string& where) const {
    std::string encoding = l.contains("encoding") ? tiled::text(l, "encoding", where) : "csv";
    std::string compression = tiled::text(l, "compression", where);
    if (!compression.empty())
        fail(where, "tile data is compressed (" + compression +
                        "): set Tile Layer Format to CSV or uncompressed Base64 in the map's properties");
    std::vector<uint32_t> gids;
    if (encoding == "base64") {
        gids = decodeBase64(tiled::text(l, "data", where), where);
    } else if (encoding != "csv") {
        fail(where, "unknown tile data encoding " + inQuotes(encoding) + ": set Tile Layer Format to CSV");
    } else {
        const json& data = tiled::list(l, "data", where);
        gids.reserve(data.size());
        // Read as unsigned 32 bits, because the flip flags take the top bits and a flipped tile's
        // number would not fit an int.
        for (auto& v : data) gids.push_back(tiled::numberOf<uint32_t>(v, "a tile number", where));
    }
    // Both sides are widened before they are multiplied. tileLayer has already matched them to the
    // map's size, so neither is negative here.
    size_t cells = static_cast<size_t>(tiled::number(l, "width", 0, where)) *
                   static_cast<size_t>(tiled::number(l, "height", 0, where));
    if (gids.size() != cells)
        fail(where, "holds " + std::to_string(gids.size()) + " tiles for " + std::to_string(cells) + " cells");
    return gids;
}

// Makes one object for the whole layer: the tile sprites go into a single tilemap component, and
// the tiles' collision shapes are gathered by CellShapes and become child objects.
void MapReader::tileLayer(const json& l, const LayerState& st, const std::string& where) {
    if (l.contains("chunks")) fail(where, "infinite maps are not read: untick Infinite in the map's properties");
    TiledProperties props = TiledProperties::parse(l, where);
    props.allowOnly({"tag", "layer", "sortingOrder", "sortingLayer"}, where);
    checkSortingLayer(props, where);
    std::string layerTag = props.text("tag", "", where);
    std::string layerPhysics = props.text("layer", "", where);
    // Checked up front, so a misspelt layer name fails even when no tile here has a collision
    // shape.
    if (!layerPhysics.empty() && layers::fromName(layerPhysics) < 0)
        fail(where, "property \"layer\": unknown layer " + inQuotes(layerPhysics));
    // Without the property, layers stack in the order of the file: the first has order 0, the
    // third 2.
    int order = props.integer("sortingOrder", layerOrder_, where);

    int w = tiled::number(l, "width", 0, where), h = tiled::number(l, "height", 0, where);
    // A map of fixed size has layers of its size.
    if (w != grid_.width || h != grid_.height)
        fail(where, "is " + std::to_string(w) + " × " + std::to_string(h) + " cells, the map " +
                        std::to_string(grid_.width) + " × " + std::to_string(grid_.height));
    std::vector<uint32_t> gids = layerData(l, where);
    std::vector<std::string> tiles;
    tiles.reserve(gids.size());
    CellShapes shapes(grid_, w, h, layerTag, layerPhysics);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            // Cells run row by row from the top: in a map 10 wide, row 2, column 3 is entry 23.
            uint32_t gid = gids[static_cast<size_t>(row * w + col)];
            // Number 0 is an empty cell. It still gets an entry, an empty sprite name, because a
            // tile's place in the list is its cell.
            if (gid == 0) {
                tiles.emplace_back();
                continue;
            }
            TileRef r = lookup(gid);
            if (!r.tile) fail(cellWhere(where, col, row), unknownTile(gid));
            tiles.push_back(cellSprite(r, col, row, where));
            shapes.add(r, col, row, st.offset, where);
            // The shapes are not in the total yet, so this looks ahead and stops inside the loop
            // instead of gathering shapes for the rest of a huge layer. When the test holds,
            // countColliders is sure to throw.
            if (colliders_ + shapes.shapeCount() > tiled::kMaxColliders) countColliders(shapes.shapeCount(), where);
        }
    }

    ObjectDesc layer;
    layer.name = tiled::text(l, "name", where);
    layer.active = st.visible;
    TileLayerLook look;
    look.offset = st.offset;
    look.opacity = st.opacity;
    look.parallax = st.parallax.x;
    look.sortingLayer = props.text("sortingLayer", "Default", where);
    look.sortingOrder = order;
    layer.components.push_back(tilemapDesc(grid_, w, h, look, std::move(tiles)));
    layer.children = colliderChildren(grid_, shapes.groups(), w, h, st.offset);
    // What counts in the end is the components colliderChildren made, not the shapes gathered
    // above.
    for (auto& child : layer.children) countColliders(child.components.size(), where);
    countMade(layer, where);
    out_.objects.push_back(std::move(layer));
}

// Builds one object in one of three ways, by its type: an area with a collider, an instance of a
// template, or, without a type, a plain object that may show a tile. Key, position, visibility and
// properties are then set the same way for all three.
void MapReader::object(const json& o, const LayerState& st, const std::string& physicsLayer,
                       const std::string& sortingLayer, int sortingOrder) {
    TiledShape s = TiledShape::parse(o, grid_.reach(),
                                     file_.path + ": object " + std::to_string(tiled::number(o, "id", 0, file_.path)));
    // Parsing could only name the object by its id; from here on messages carry its name too.
    std::string where =
        file_.path + ": object " + std::to_string(s.id) + (s.name.empty() ? "" : " " + inQuotes(s.name));
    if (o.contains("template"))
        fail(where, "is a Tiled template instance, which is not read: detach it (Detach Template) and give it a type");
    if (s.kind == TiledShape::Kind::Text) fail(where, "text objects are not read");
    if (s.kind == TiledShape::Kind::Polyline) fail(where, "polylines are not read: draw a polygon");

    uint32_t gid = tiled::number<uint32_t>(o, "gid", 0, where);
    TileRef tile;
    if (o.contains("gid")) {
        // A number made of flip flags alone is not zero but names no tile, so the flags are masked
        // out before the test.
        if ((gid & ~kFlipBits) == 0) fail(where, "a tile object without a tile (\"gid\" " + std::to_string(gid) + ")");
        tile = lookup(gid);
        if (!tile.tile) fail(where, unknownTile(gid));
        // The error points at the tile in its tileset, where the property has to be added, and
        // mentions the object that uses it.
        if (tile.tile->sprite.empty())
            fail(tile.set->where(tile.tile->id),
                 "has no sprite: give it the property \"sprite\" (used by " + where + ")");
    }
    std::string type = s.type;
    // The object's own type wins; the tile's type is the fallback, so a tile can give its type to
    // the objects placed with it.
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
    // Layer offsets are pixels, so they are added before the change to world units.
    Vec2 pos = grid_.world(at + st.offset);
    // Tiled turns clockwise and the world the other way, hence the sign. The test for 0 avoids a
    // negative zero.
    float rotation = s.rotation == 0 ? 0 : -s.rotation;
    Vec3 flips{tile.flags & kFlipHorizontal ? -1.0f : 1.0f, tile.flags & kFlipVertical ? -1.0f : 1.0f, 1};
    bool visible = st.visible && tiled::flag(o, "visible", true, where);
    std::string key = std::to_string(s.id);

    // Shows the object's tile as a sprite stretched to the object's size, with the layer's opacity
    // as alpha. Call it only when there is a tile, as it reads tile.tile unchecked.
    auto decoration = [&](ObjectDesc& d) {
        ComponentDesc r;
        r.type = kSprite;
        r.fields["sprite"] = tile.tile->sprite;
        r.fields["drawSize"] = vec(grid_.worldSize({s.width, s.height}));
        r.fields["centred"] = true;  // filling its rectangle, as Tiled shows it
        r.fields["sortingLayer"] = sortingLayer;
        r.fields["sortingOrder"] = sortingOrder;
        r.fields["color"] = json::array({1.0f, 1.0f, 1.0f, st.opacity});
        d.components.push_back(std::move(r));
    };

    ObjectDesc d;
    // Area types are tested before templates, so a template with the name of an area type is not
    // reached from a map.
    bool trigger = isTriggerArea(type);
    if (trigger || isSolidArea(type)) {
        if (s.kind == TiledShape::Kind::Point)
            fail(where, "an area of type " + inQuotes(type) + " needs a shape: a rectangle, circle, polygon or tile");
        d.name = s.name.empty() ? type : s.name;
        d.tag = type;
        d.layer = physicsLayerFor(type, physicsLayer);
        if (tile.tile) decoration(d);
        if (s.kind == TiledShape::Kind::Polygon) {
            std::vector<Vec2> pts;
            // Corners are relative to the object, so they are only scaled and turned upright: at
            // 1/32 unit per pixel, (64, 32) becomes (2, -1). The object's rotation is left out
            // here because d.rotation carries it.
            for (Vec2 p : s.points) pts.push_back({p.x * grid_.sx(), -p.y * grid_.sy()});
            d.components.push_back(polygonDesc(pts, trigger, where));
        } else if (s.kind == TiledShape::Kind::Ellipse) {
            // A circle collider has a single radius, taken from the width, so the two sides may
            // differ by no more than the tolerance.
            if (std::fabs(s.width - s.height) > kPixelEpsilon)
                fail(where, "an elliptic area must be a circle (equal width and height)");
            ComponentDesc c = colliderDesc(kCircleCollider, trigger);
            c.fields["radius"] = s.width / 2 * grid_.sx();
            d.components.push_back(std::move(c));
        } else {
            // No offset is needed, as the object's position is already the centre of the rectangle
            // or tile.
            ComponentDesc c = colliderDesc(kBoxCollider, trigger);
            c.fields["size"] = vec(grid_.worldSize({s.width, s.height}));
            d.components.push_back(std::move(c));
        }
        d.rotation = rotation;
        d.scale = flips;
        countColliders(1, where);
    } else if (!type.empty()) {
        // The template's error knows nothing of the map, so it is thrown again with the object and
        // type in front.
        try {
            d = PrefabReader::instance(type, key);
        } catch (const LoadError& e) {
            fail(where, "type " + inQuotes(type) + ": " + e.what());
        }
        if (!s.name.empty()) d.name = s.name;
        // Turn and flips come on top of the template's own: one turned by 30 and placed with -90
        // ends at -60, and a scale of 2 flipped sideways becomes -2.
        d.rotation += rotation;
        d.scale.x *= flips.x;
        d.scale.y *= flips.y;
    } else {
        d.name = s.name.empty() ? "Object " + key : s.name;
        if (tile.tile) decoration(d);
        d.rotation = rotation;
        d.scale = flips;
    }
    // The Tiled id as text. It is unique in the map because collectIds refused doubles.
    d.key = key;
    // Tiled has no depth, so z stays what the template gave, or the default.
    d.position = {pos.x, pos.y, d.position.z};
    // Either side can switch the object off: a template that starts inactive stays so even when
    // its object is visible.
    d.active = d.active && visible;
    // Properties come after the components exist and the defaults are set, so they can change
    // both.
    TiledProperties::parse(o, where).applyTo(d, objectIds_, file_, where);
    countMade(d, where);
    out_.objects.push_back(std::move(d));
}

// The physics layer reaches only areas, and the sorting values only sprites made from an object's
// tile; objects built from a template get neither.
void MapReader::objectLayer(const json& l, const LayerState& st, const std::string& where) {
    TiledProperties props = TiledProperties::parse(l, where);
    props.allowOnly({"layer", "sortingOrder", "sortingLayer"}, where);
    checkSortingLayer(props, where);
    std::string physics = props.text("layer", "", where);
    if (!physics.empty() && layers::fromName(physics) < 0)
        fail(where, "property \"layer\": unknown layer " + inQuotes(physics));
    std::string sortingLayer = props.text("sortingLayer", "Default", where);
    int order = props.integer("sortingOrder", layerOrder_, where);
    for (auto& o : tiled::list(l, "objects", where)) object(o, st, physics, sortingLayer, order);
}

// Each layer starts from a copy of its parent's state, so nothing leaks from one layer to the
// next. Needs the grid, the tilesets and the ids to be ready.
void MapReader::readLayers(const json& list, const LayerState& parent, int depth) {
    const Vec2 reach = grid_.reach();
    for (auto& l : list) {
        LayerState st = parent;
        std::string type = tiled::text(l, "type", file_.path);
        std::string where = file_.path + ": layer " + inQuotes(tiled::text(l, "name", file_.path));
        st.offset += Vec2{tiled::pixels(l, "offsetx", reach.x, where), tiled::pixels(l, "offsety", reach.y, where)};
        // Tests the sum, since offsets that are fine one by one can add up too far through nested
        // groups. Written as a negated "within range" so that NaN is refused as well.
        if (!(std::fabs(st.offset.x) <= reach.x && std::fabs(st.offset.y) <= reach.y))
            fail(where, "the offsets of the layer and its groups add up to more than the reach of a level (" +
                            std::to_string(static_cast<int>(tiled::kWorldReach)) + " world units)");
        float opacity = tiled::number(l, "opacity", 1.0f, where);
        if (!(opacity >= 0 && opacity <= 1)) fail(where, "\"opacity\" must be from 0 to 1");
        // A layer at 0.5 in a group at 0.5 is drawn at 0.25. With each factor from 0 to 1, the
        // product stays in that range.
        st.opacity *= opacity;
        st.visible = st.visible && tiled::flag(l, "visible", true, where);
        st.parallax = {st.parallax.x * tiled::number(l, "parallaxx", 1.0f, where),
                       st.parallax.y * tiled::number(l, "parallaxy", 1.0f, where)};
        if (!(std::fabs(st.parallax.x) <= kMaxParallax && std::fabs(st.parallax.y) <= kMaxParallax))
            fail(where, "a parallax factor beyond " + std::to_string(static_cast<int>(kMaxParallax)));
        if (type == "tilelayer") {
            tileLayer(l, st, where);
        } else if (type == "objectgroup") {
            objectLayer(l, st, where);
        } else if (type == "group") {
            TiledProperties::parse(l, where).allowOnly({}, where);
            if (depth >= tiled::kMaxGroupDepth)
                fail(where, "group layers nest more than " + std::to_string(tiled::kMaxGroupDepth) + " deep");
            readLayers(tiled::list(l, "layers", where), st, depth + 1);
            // A group takes no sorting order itself: for layer A, a group with B and C, then D,
            // the orders are 0, 1, 2 and 3.
            continue;
        } else {
            fail(where,
                 "layers of type " + inQuotes(type) + " are not read: use tile layers, object layers and groups");
        }
        ++layerOrder_;
    }
}

// The order of the steps matters: sizes are checked before anything is computed from them, and
// tilesets, ids and level properties are ready before the first layer is read.
LevelDesc MapReader::read(const json& map) {
    const std::string& file = file_.path;
    if (!map.is_object() || (map.contains("type") && tiled::text(map, "type", file) != "map"))
        fail(file, "is not a Tiled map");
    std::string orientation = map.contains("orientation") ? tiled::text(map, "orientation", file) : "orthogonal";
    if (orientation != "orthogonal") fail(file, "only orthogonal maps are read (this one is " + orientation + ")");
    if (tiled::flag(map, "infinite", false, file))
        fail(file, "infinite maps are not read: untick Infinite in the map's properties");
    grid_.width = tiled::number(map, "width", 0, file);
    grid_.height = tiled::number(map, "height", 0, file);
    grid_.tileWidth = tiled::number(map, "tilewidth", 0.0f, file);
    grid_.tileHeight = tiled::number(map, "tileheight", 0.0f, file);
    if (grid_.width <= 0 || grid_.height <= 0 || grid_.tileWidth <= 0 || grid_.tileHeight <= 0)
        fail(file, "has no size or tile size");
    // The sides are tested first, so the product is only taken when both are within their limit.
    if (grid_.width > tiled::kMaxMapSide || grid_.height > tiled::kMaxMapSide ||
        static_cast<long>(grid_.width) * grid_.height > tiled::kMaxLayerCells)
        fail(file, "is " + std::to_string(grid_.width) + " × " + std::to_string(grid_.height) + " cells: at most " +
                       std::to_string(tiled::kMaxMapSide) + " along a side and " +
                       std::to_string(tiled::kMaxLayerCells) + " in all");
    if (grid_.tileWidth > tiled::kMaxTilePixels || grid_.tileHeight > tiled::kMaxTilePixels)
        fail(file, "has tiles larger than " + std::to_string(static_cast<int>(tiled::kMaxTilePixels)) + " pixels");

    std::string mapWhere = file + ": map";
    TiledProperties props = TiledProperties::parse(map, mapWhere);
    grid_.unitsPerTile = props.number("unitsPerTile", 1, mapWhere);
    if (!(grid_.unitsPerTile >= tiled::kMinUnitsPerTile && grid_.unitsPerTile <= tiled::kMaxUnitsPerTile))
        fail(mapWhere, "property \"unitsPerTile\" is " + tiled::show(grid_.unitsPerTile) + ", not from " +
                           tiled::show(tiled::kMinUnitsPerTile) + " to " + tiled::show(tiled::kMaxUnitsPerTile));
    // The size in tiles can be fine and the world still too large: 200 tiles at 0.5 units make 100
    // units.
    float wide = static_cast<float>(grid_.width) * grid_.unitsPerTile;
    float high = static_cast<float>(grid_.height) * grid_.unitsPerTile;
    if (wide > tiled::kMaxWorldSize || high > tiled::kMaxWorldSize)
        fail(mapWhere, "the map is " + tiled::show(wide) + " × " + tiled::show(high) + " world units, " +
                           std::to_string(static_cast<int>(tiled::kMaxWorldSize)) + " at most along a side");

    // Waits for the full grid, because the reach handed to each tileset comes from it.
    for (auto& entry : tiled::list(map, "tilesets", file))
        tilesets_.push_back(TiledTileset::read(entry, file_, grid_.reach()));
    std::sort(tilesets_.begin(), tilesets_.end(),
              [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid() < b.firstGid(); });
    // Each tile number belongs to one tileset.
    for (size_t i = 1; i < tilesets_.size(); ++i)
        if (tilesets_[i].firstGid() < tilesets_[i - 1].endGid())
            fail(file, "tilesets " + inQuotes(tilesets_[i - 1].name()) + " and " + inQuotes(tilesets_[i].name()) +
                           " overlap: the first takes tile numbers " + std::to_string(tilesets_[i - 1].firstGid()) +
                           " to " + std::to_string(tilesets_[i - 1].endGid() - 1) + ", the second starts at " +
                           std::to_string(tilesets_[i].firstGid()));
    collectIds(tiled::list(map, "layers", file), 0);

    // The level's own object: components named by "Component.field" map
    // properties; everything else stays a level property.
    ObjectDesc level;
    level.name = "Level";
    // Names of the properties that belong to no component, handed to applyTo along with the rest.
    std::set<std::string> plain = {"unitsPerTile"};
    for (auto& p : props.all()) {
        size_t dot = p.name.find('.');
        if (dot == std::string::npos) {
            // These three set up the Level object itself, so they go to applyTo and are not kept
            // as level properties.
            if (p.name == "tag" || p.name == "layer" || p.name == "active") continue;
            plain.insert(p.name);
            // unitsPerTile has already been used for the grid, so it is not passed on.
            if (p.name != "unitsPerTile") out_.properties[p.name] = p.value;
            continue;
        }
        std::string type = p.name.substr(0, dot);
        bool have = false;
        for (auto& c : level.components) have = have || c.type == type;
        // Properties with the same part before the dot share one component, which is added at the
        // first of them.
        if (!have) {
            if (!registry().find(type))
                fail(mapWhere + ": property " + inQuotes(p.name), "unknown component type " + inQuotes(type));
            level.components.push_back({type, json::object()});
        }
    }
    props.applyTo(level, objectIds_, file_, mapWhere, plain);
    // Pushed before the layers are read, so the Level object is the first in the list.
    out_.objects.push_back(std::move(level));

    readLayers(tiled::list(map, "layers", file), {}, 0);
    // Has to come last: a reference may point to an object from a later layer.
    PrefabReader::checkReferences(out_.objects, file);
    // A member is not moved on return by itself; without std::move the whole level would be
    // copied.
    return std::move(out_);
}

}  // namespace

LevelDesc TiledReader::readFile(const DataPath& file) {
    auto bytes = readData(file);
    if (!bytes) throw LoadError(file.path + ": no such level file");
    return parse(*bytes, file);
}

LevelDesc TiledReader::parse(const std::string& text, const DataPath& file) {
    // The text is parsed before the other overload's try block is entered, so syntax errors are
    // left to parseJson, which gets the path for them.
    return parse(PrefabReader::parseJson(text, file.path), file);
}

LevelDesc TiledReader::parse(const json& map, const DataPath& file) {
    // Wrong value types deep in the map surface as the JSON library's own exceptions; here they
    // become a LoadError with the file's path.
    try {
        return MapReader(file).read(map);
    } catch (const json::exception& e) {
        // A value of the wrong JSON type where the map format wants another.
        throw LoadError(file.path + ": not a map Tiled wrote: " + e.what());
    }
}

}  // namespace eng

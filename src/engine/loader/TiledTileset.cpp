/*
 * Reads a tileset, embedded in a map or kept in its own JSON file, into tiles looked up by local
 * id, and throws LoadError with the place when a count, size or id is out of bounds.
 * TiledTileset::read first settles where the JSON comes from, then fills the tileset's own fields,
 * then the listed tiles with their shapes through TiledShape::parse, and last the tiles that an
 * image tileset leaves unlisted. The order matters: file_ is the prefix of the later messages, and
 * the tileset's tile size is the fallback for each tile's own.
 */
#include "engine/loader/TiledTileset.h"

#include "engine/io/Assets.h"
#include "engine/io/Errors.h"
#include "engine/loader/PrefabReader.h"
#include "engine/loader/TiledJson.h"
#include "engine/loader/TiledPaths.h"
#include "engine/loader/TiledProperties.h"

namespace eng {

using nlohmann::json;

namespace {

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

bool endsWith(const std::string& s, const std::string& end) {
    // The size test comes first because the subtraction would wrap around for an s shorter than
    // end.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Gives the anchor as fractions of the tile's size, so on a 16 by 32 tile "bottom" is the point
// (8, 32). A name that is not listed here falls through to the bottom left corner.
Vec2 alignment(const std::string& a) {
    if (a == "topleft") return {0, 0};
    if (a == "top") return {0.5f, 0};
    if (a == "topright") return {1, 0};
    if (a == "left") return {0, 0.5f};
    if (a == "center") return {0.5f, 0.5f};
    if (a == "right") return {1, 0.5f};
    if (a == "bottom") return {0.5f, 1};
    if (a == "bottomright") return {1, 1};
    return {0, 1};  // "unspecified" and "bottomleft" on orthogonal maps
}

}  // namespace

// Reads the fields that all kinds share, then lets the first marker found decide the kind: the
// flags "point" and "ellipse", then the keys "polygon", "polyline" and "text". With none of them
// the shape keeps its default, Kind::Rect.
TiledShape TiledShape::parse(const json& j, Vec2 reach, const std::string& where) {
    TiledShape s;
    s.x = tiled::pixels(j, "x", reach.x, where);
    s.y = tiled::pixels(j, "y", reach.y, where);
    s.width = tiled::pixels(j, "width", reach.x, where);
    s.height = tiled::pixels(j, "height", reach.y, where);
    s.rotation = tiled::number(j, "rotation", 0.0f, where);
    s.id = tiled::number(j, "id", 0, where);
    s.name = tiled::text(j, "name", where);
    // Tiled 1.8 writes "type"; later versions may write "class".
    s.type = tiled::text(j, "type", where);
    if (s.type.empty()) s.type = tiled::text(j, "class", where);
    auto points = [&](const char* key) {
        const json& list = tiled::list(j, key, where);
        // The count is checked before a corner is stored, so an oversized list fails without
        // filling points.
        if (list.size() > tiled::kMaxPolygonCorners)
            fail(where, "a polygon of " + std::to_string(list.size()) + " corners: " +
                            std::to_string(tiled::kMaxPolygonCorners) + " at most, split it");
        // Each corner is held to reach by itself, although it is an offset from x, y; the sum of
        // the two is not checked here.
        for (auto& p : list)
            s.points.push_back({tiled::pixels(p, "x", reach.x, where), tiled::pixels(p, "y", reach.y, where)});
    };
    if (tiled::flag(j, "point", false, where))
        s.kind = Kind::Point;
    else if (tiled::flag(j, "ellipse", false, where))
        s.kind = Kind::Ellipse;
    else if (j.contains("polygon")) {
        s.kind = Kind::Polygon;
        points("polygon");
    } else if (j.contains("polyline")) {
        s.kind = Kind::Polyline;
        points("polyline");
    } else if (j.contains("text"))
        s.kind = Kind::Text;
    return s;
}

TiledTileset TiledTileset::read(const json& entry, const DataPath& mapFile, Vec2 reach) {
    TiledTileset ts;
    if (!entry.is_object() || !entry.contains("firstgid")) fail(mapFile.path, "a tileset entry without \"firstgid\"");
    ts.firstGid_ = tiled::number(entry, "firstgid", 1, mapFile.path);
    if (ts.firstGid_ < 1 || ts.firstGid_ > tiled::kMaxTileNumber)
        fail(mapFile.path, "a tileset's \"firstgid\" is " + std::to_string(ts.firstGid_) + ", not from 1 to " +
                               std::to_string(tiled::kMaxTileNumber));
    json j;
    // Starts as the map's path, so that an embedded tileset resolves its images against the map. A
    // separate tileset file replaces it below, and its images then resolve against that file.
    DataPath file = mapFile;
    if (entry.contains("source")) {
        std::string source = tiled::text(entry, "source", mapFile.path);
        if (endsWith(source, ".tsx"))
            fail(mapFile.path, "tileset " + source + " is saved as XML: save it as JSON (.tsj) in Tiled");
        file = tiled::tilesetFile(mapFile, source, mapFile.path);
        auto bytes = readData(file);
        if (!bytes) fail(mapFile.path, "tileset " + file.path + " not found");
        j = PrefabReader::parseJson(*bytes, file.path);
        ts.file_ = file.path;
    } else {
        j = entry;
        ts.file_ = mapFile.path + " (tileset " + tiled::text(entry, "name", mapFile.path) + ")";
    }
    // A reference to the member, not a copy: file_ has to be set above and stay unchanged while
    // the rest is read.
    const std::string& where = ts.file_;
    if (!j.is_object()) fail(where, "a tileset is a JSON object");
    ts.name_ = tiled::text(j, "name", where);
    ts.count_ = tiled::number(j, "tilecount", 0, where);
    if (ts.count_ < 0 || ts.count_ > tiled::kMaxTiles)
        fail(where, "holds " + std::to_string(ts.count_) + " tiles, " + std::to_string(tiled::kMaxTiles) + " at most");
    auto tilePixels = [&](const json& owner, const char* key, float fallback, const std::string& at) {
        float v = tiled::number(owner, key, fallback, at);
        // Written as a negated range test so that NaN, which fails both comparisons, is refused
        // too.
        if (!(v >= 0 && v <= tiled::kMaxTilePixels))
            fail(at, std::string("\"") + key + "\" is " + tiled::show(v) + ", not from 0 to " +
                         tiled::show(tiled::kMaxTilePixels) + " pixels");
        return v;
    };
    ts.tileWidth_ = tilePixels(j, "tilewidth", 0.0f, where);
    ts.tileHeight_ = tilePixels(j, "tileheight", 0.0f, where);
    // Without an image of its own the tileset is a collection, where each tile brings its image
    // and ids may have gaps.
    ts.collection_ = !j.contains("image");
    if (!ts.collection_) tiled::namedFile(file, tiled::text(j, "image", where), "the tileset's image", where);
    if (j.contains("tileoffset"))
        ts.tileOffset_ = {tiled::pixels(j["tileoffset"], "x", reach.x, where),
                          tiled::pixels(j["tileoffset"], "y", reach.y, where)};
    ts.anchor_ = alignment(tiled::text(j, "objectalignment", where));
    TiledProperties::parse(j, where).allowOnly({}, where);

    for (auto& t : tiled::list(j, "tiles", where)) {
        TiledTile tile;
        tile.id = tiled::number(t, "id", 0, where);
        // The limit is kMaxTiles and not count_, since the ids of a collection may lie beyond its
        // number of tiles.
        if (tile.id < 0 || tile.id >= tiled::kMaxTiles)
            fail(where, "tile id " + std::to_string(tile.id) + " is not from 0 to " +
                            std::to_string(tiled::kMaxTiles - 1));
        // Has to come before the tile is stored, because the assignment at the end of the loop
        // would silently replace the earlier one.
        if (ts.tiles_.count(tile.id)) fail(where, "tile " + std::to_string(tile.id) + " is listed twice");
        // Keeps endGid right for ids with gaps: three tiles with ids 0, 4 and 9 and a first number
        // of 1 give 1 + max(3, 10) = 11, so tile number 10 still belongs to this tileset.
        ts.lastId_ = std::max(ts.lastId_, tile.id);
        std::string at = ts.where(tile.id);
        TiledProperties props = TiledProperties::parse(t, at);
        props.allowOnly({"sprite", "tag", "layer"}, at);
        tile.sprite = props.text("sprite", "", at);
        if (t.contains("image")) {
            std::string image = tiled::text(t, "image", at);
            tiled::namedFile(file, image, "the image", at);
            // The property "sprite" wins; the image's file name is used only when the property
            // gives nothing.
            if (tile.sprite.empty()) tile.sprite = fileStem(image);
        }
        tile.type = tiled::text(t, "type", at);
        if (tile.type.empty()) tile.type = tiled::text(t, "class", at);
        // A type or class takes precedence, and the property "tag" counts only for a tile without
        // one.
        tile.tag = tile.type.empty() ? props.text("tag", "", at) : tile.type;
        tile.layer = props.text("layer", "", at);
        if (!tile.layer.empty() && layers::fromName(tile.layer) < 0)
            fail(at, "property \"layer\": unknown layer \"" + tile.layer + "\"");
        tile.width = tilePixels(t, "imagewidth", ts.tileWidth_, at);
        tile.height = tilePixels(t, "imageheight", ts.tileHeight_, at);
        if (t.contains("objectgroup")) {
            const json& shapes = tiled::list(t["objectgroup"], "objects", at);
            if (shapes.size() > tiled::kMaxShapesPerTile)
                fail(at, "has " + std::to_string(shapes.size()) + " collision shapes, " +
                             std::to_string(tiled::kMaxShapesPerTile) + " at most");
            for (auto& o : shapes) tile.shapes.push_back(TiledShape::parse(o, reach, at));
        }
        ts.tiles_[tile.id] = std::move(tile);
    }
    // Tiles of an image tileset that Tiled wrote nothing for exist all the same.
    if (!ts.collection_)
        for (int id = 0; id < ts.count_; ++id)
            if (!ts.tiles_.count(id)) {
                // The lookup creates the tile. With count_ at 4 and only tile 2 listed, ids 0, 1
                // and 3 are made here with a size but no sprite, tag or shapes.
                TiledTile& t = ts.tiles_[id];
                t.id = id;
                t.width = ts.tileWidth_;
                t.height = ts.tileHeight_;
            }
    // endGid is exclusive, so the last number taken is one less: first number 5 with 10 tiles ends
    // at 14.
    if (ts.endGid() - 1 > tiled::kMaxTileNumber)
        fail(where, "its tiles would take tile numbers above " + std::to_string(tiled::kMaxTileNumber));
    return ts;
}

// The pointer goes into tiles_, so it is good only while this tileset keeps its tiles.
const TiledTile* TiledTileset::tile(int localId) const {
    auto it = tiles_.find(localId);
    return it == tiles_.end() ? nullptr : &it->second;
}

std::string TiledTileset::where(int localId) const { return file_ + ": tile " + std::to_string(localId); }

}  // namespace eng

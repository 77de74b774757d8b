#include "engine/loader/TiledTileset.h"

#include "engine/io/Assets.h"
#include "engine/io/Errors.h"
#include "engine/loader/PrefabReader.h"
#include "engine/loader/TiledJson.h"
#include "engine/loader/TiledProperties.h"

namespace eng {

using nlohmann::json;

namespace {

// Tiled's own limit is far above what a phone level needs; this keeps a
// damaged count from filling memory.
constexpr int kMaxTiles = 1 << 16;

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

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

TiledShape TiledShape::parse(const json& j, const std::string& where) {
    TiledShape s;
    s.x = tiled::number(j, "x", 0.0f, where);
    s.y = tiled::number(j, "y", 0.0f, where);
    s.width = tiled::number(j, "width", 0.0f, where);
    s.height = tiled::number(j, "height", 0.0f, where);
    s.rotation = tiled::number(j, "rotation", 0.0f, where);
    s.id = tiled::number(j, "id", 0, where);
    s.name = j.value("name", std::string());
    // Tiled 1.8 writes "type"; later versions may write "class".
    s.type = j.value("type", std::string());
    if (s.type.empty()) s.type = j.value("class", std::string());
    auto points = [&](const json& list) {
        for (auto& p : list) s.points.push_back({tiled::number(p, "x", 0.0f, where), tiled::number(p, "y", 0.0f, where)});
    };
    if (j.value("point", false))
        s.kind = Kind::Point;
    else if (j.value("ellipse", false))
        s.kind = Kind::Ellipse;
    else if (j.contains("polygon")) {
        s.kind = Kind::Polygon;
        points(j["polygon"]);
    } else if (j.contains("polyline")) {
        s.kind = Kind::Polyline;
        points(j["polyline"]);
    } else if (j.contains("text"))
        s.kind = Kind::Text;
    return s;
}

TiledTileset TiledTileset::read(const json& entry, const DataPath& mapFile) {
    TiledTileset ts;
    if (!entry.is_object() || !entry.contains("firstgid")) fail(mapFile.path, "a tileset entry without \"firstgid\"");
    ts.firstGid_ = tiled::number(entry, "firstgid", 1, mapFile.path);
    json j = entry;
    DataPath file = mapFile;
    if (entry.contains("source")) {
        std::string source = entry["source"].get<std::string>();
        file = mapFile.sibling(source);
        if (endsWith(source, ".tsx"))
            fail(mapFile.path, "tileset " + source + " is saved as XML: save it as JSON (.tsj) in Tiled");
        auto bytes = readData(file);
        if (!bytes) fail(mapFile.path, "tileset " + file.path + " not found");
        j = PrefabReader::parseJson(*bytes, file.path);
        ts.file_ = file.path;
    } else {
        ts.file_ = mapFile.path + " (tileset " + entry.value("name", std::string()) + ")";
    }
    const std::string& where = ts.file_;
    if (!j.is_object()) fail(where, "a tileset is a JSON object");
    ts.name_ = j.value("name", std::string());
    ts.count_ = tiled::number(j, "tilecount", 0, where);
    if (ts.count_ < 0 || ts.count_ > kMaxTiles)
        fail(where, "holds " + std::to_string(ts.count_) + " tiles, " + std::to_string(kMaxTiles) + " at most");
    ts.tileWidth_ = tiled::number(j, "tilewidth", 0.0f, where);
    ts.tileHeight_ = tiled::number(j, "tileheight", 0.0f, where);
    ts.collection_ = !j.contains("image");
    if (j.contains("tileoffset"))
        ts.tileOffset_ = {tiled::number(j["tileoffset"], "x", 0.0f, where), tiled::number(j["tileoffset"], "y", 0.0f, where)};
    ts.anchor_ = alignment(j.value("objectalignment", std::string("unspecified")));
    TiledProperties::parse(j, where).allowOnly({}, where);

    {
        for (auto& t : tiled::list(j, "tiles", where)) {
            TiledTile tile;
            tile.id = tiled::number(t, "id", 0, where);
            std::string at = ts.where(tile.id);
            TiledProperties props = TiledProperties::parse(t, at);
            props.allowOnly({"sprite", "tag", "layer"}, at);
            tile.sprite = props.text("sprite", "", at);
            if (tile.sprite.empty() && t.contains("image")) tile.sprite = fileStem(t["image"].get<std::string>());
            tile.type = t.value("type", std::string());
            if (tile.type.empty()) tile.type = t.value("class", std::string());
            tile.tag = tile.type.empty() ? props.text("tag", "", at) : tile.type;
            tile.layer = props.text("layer", "", at);
            if (!tile.layer.empty() && layers::fromName(tile.layer) < 0)
                fail(at, "property \"layer\": unknown layer \"" + tile.layer + "\"");
            tile.width = tiled::number(t, "imagewidth", ts.tileWidth_, at);
            tile.height = tiled::number(t, "imageheight", ts.tileHeight_, at);
            if (t.contains("objectgroup"))
                for (auto& o : tiled::list(t["objectgroup"], "objects", at))
                    tile.shapes.push_back(TiledShape::parse(o, at));
            ts.tiles_[tile.id] = std::move(tile);
        }
    }
    // Tiles of an image tileset that Tiled wrote nothing for exist all the same.
    if (!ts.collection_)
        for (int id = 0; id < ts.count_; ++id)
            if (!ts.tiles_.count(id)) {
                TiledTile& t = ts.tiles_[id];
                t.id = id;
                t.width = ts.tileWidth_;
                t.height = ts.tileHeight_;
            }
    return ts;
}

const TiledTile* TiledTileset::tile(int localId) const {
    auto it = tiles_.find(localId);
    return it == tiles_.end() ? nullptr : &it->second;
}

std::string TiledTileset::where(int localId) const { return file_ + ": tile " + std::to_string(localId); }

}  // namespace eng

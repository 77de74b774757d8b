#pragma once
// A Tiled tileset (.tsj, or embedded in a map): each tile's sprite name, tag,
// physics layer and collision shapes.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/io/AssetFiles.h"

namespace eng {

// A shape in pixels, y down, as Tiled stores it.
struct TiledShape {
    enum class Kind { Rect, Ellipse, Polygon, Point, Polyline, Text };
    Kind kind = Kind::Rect;
    float x = 0, y = 0, width = 0, height = 0, rotation = 0;
    std::vector<Vec2> points;  // relative to x, y
    std::string type;          // type or class
    std::string name;
    int id = 0;

    // reach: how far its pixel numbers may go, per axis (the level's reach
    // in the map's pixels).
    static TiledShape parse(const nlohmann::json& j, Vec2 reach, const std::string& where);
};

struct TiledTile {
    int id = 0;
    std::string sprite;  // "" when the tileset does not name one
    std::string type;    // type or class: tile objects of this tile take it
    std::string tag;     // type, or the property "tag"
    std::string layer;
    float width = 0, height = 0;  // image size in pixels
    std::vector<TiledShape> shapes;
};

class TiledTileset {
public:
    // One entry of a map's "tilesets": {"firstgid", "source"} or embedded;
    // reach as for TiledShape::parse.
    static TiledTileset read(const nlohmann::json& entry, const DataPath& mapFile, Vec2 reach);

    int firstGid() const { return firstGid_; }
    // The tile numbers it takes: firstGid() up to, not including, this.
    long endGid() const { return static_cast<long>(firstGid_) + std::max(count_, lastId_ + 1); }
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    // The tile, or null when the tileset has no tile of that id.
    const TiledTile* tile(int localId) const;
    Vec2 tileOffset() const { return tileOffset_; }
    // Where a tile object's position sits on it, from its top-left corner
    // (0..1, y down).
    Vec2 objectAnchor() const { return anchor_; }
    // For messages: "tiles.tsj: tile 4".
    std::string where(int localId) const;

private:
    int firstGid_ = 1;
    std::string name_;
    std::string file_;
    int count_ = 0;
    int lastId_ = -1;  // the highest tile id listed
    float tileWidth_ = 0, tileHeight_ = 0;
    bool collection_ = false;  // one image per tile
    Vec2 tileOffset_;
    Vec2 anchor_{0, 1};
    std::map<int, TiledTile> tiles_;
};

}  // namespace eng

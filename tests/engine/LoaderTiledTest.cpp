// Tiled levels: tile collision shapes, prefab instances with properties,
// areas, markers, world units, and errors naming the file, object and field.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/loader/TiledReader.h"
#include "engine/scene/Registry.h"
#include "tests/engine/LoaderFixture.h"

namespace {

using nlohmann::json;
using test::LoaderProbe;
using test::StandInCollider;
using ::testing::HasSubstr;

// Reads Tiled maps and checks the level description that TiledReader makes of them, or the error
// it throws. Most tests start from baseMap(), change the JSON in memory if they need to, and pass
// it to read(), which builds no live objects. Where references between objects or loading by name
// matter, the level is loaded into the engine and its game objects are looked up. Tiled measures
// in pixels with y down from the top left, while the results are in world units with y up, and
// many of the expected numbers follow from that change.
class LoaderTiled : public test::LoaderTest {
protected:
    // The file is parsed anew on every call, so a test may change its copy without touching what
    // another call gets.
    json baseMap() {
        std::ifstream in(data("levels/rules.tmj"));
        return json::parse(in);
    }
    // The map comes from memory, but it is read under the path of the real file, so errors name
    // rules.tmj even for a map that a test has altered or made up.
    eng::LevelDesc read(const json& map) {
        return eng::TiledReader::parse(map, {data("levels/rules.tmj"), eng::FileOrigin::Disk});
    }
    // Finds the first match in this list alone and does not go down into children, which is why
    // the tests nest calls to reach them. A miss records a failure and returns an empty
    // description, so the caller still holds a valid reference. A found one points into the list
    // and lasts only as long as the list does.
    static const eng::ObjectDesc& named(const std::vector<eng::ObjectDesc>& list, const std::string& name) {
        for (auto& d : list)
            if (d.name == name) return d;
        ADD_FAILURE() << "no object " << name;
        static eng::ObjectDesc none;
        return none;
    }
    // Looks an object up by its id in Tiled, held as text, which tells apart objects that share a
    // name or were given none.
    static const eng::ObjectDesc& keyed(const std::vector<eng::ObjectDesc>& list, const std::string& key) {
        for (auto& d : list)
            if (d.key == key) return d;
        ADD_FAILURE() << "no object " << key;
        static eng::ObjectDesc none;
        return none;
    }
    // Box colliders of a desc as (centre x, centre y, width, height), sorted.
    using Boxes = std::vector<std::vector<float>>;
    // A missing offset counts as (0, 0), but every box must have a size, because reading an absent
    // key from a constant json is not allowed. Sorting makes the comparison independent of the
    // order in which the reader emits the boxes.
    static Boxes boxes(const eng::ObjectDesc& d) {
        std::vector<std::vector<float>> out;
        for (auto& c : d.components)
            if (c.type == "BoxCollider2D") {
                json o = c.fields.value("offset", json::array({0, 0})), s = c.fields["size"];
                out.push_back({o[0].get<float>(), o[1].get<float>(), s[0].get<float>(), s[1].get<float>()});
            }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Makes a visible point object without a name or size, 16 pixels from the left and the top.
    // Tests that need a name or another key set it on the result before adding it.
    static json object(int id, const std::string& type, json props = json::array()) {
        return {{"id", id},        {"name", ""},    {"type", type},       {"x", 16},
                {"y", 16},         {"width", 0},    {"height", 0},        {"rotation", 0},
                {"visible", true}, {"point", true}, {"properties", props}};
    }
    static json prop(const std::string& name, const std::string& type, json value) {
        return {{"name", name}, {"type", type}, {"value", value}};
    }
    // Relies on the third layer of rules.tmj being its object layer, so putting a layer before it
    // in that file breaks the tests that use this. The result refers into map, and adding to it
    // changes the map.
    static json& things(json& map) { return map["layers"][2]["objects"]; }
};

TEST_F(LoaderTiled, TileShapesBecomeTaggedCollidersWithRunsMerged) {
    eng::LevelDesc level = read(baseMap());
    EXPECT_EQ(level.name, "rules");
    const eng::ObjectDesc& ground = named(level.objects, "Ground");
    ASSERT_EQ(ground.components.size(), 1u);
    const json& map = ground.components[0].fields;
    EXPECT_EQ(ground.components[0].type, "Tilemap");
    EXPECT_EQ(map["width"], 8);
    // Tiles are stored row by row from the top, so row 3, column 0 of a map 8 wide is index 24.
    // With the origin at y 6 that row lies between y 2 and 3, the top of the ground block.
    EXPECT_EQ(map["tiles"][3 * 8 + 0], "ground");
    EXPECT_EQ(map["tiles"][0], "");
    EXPECT_EQ(map["origin"], json::array({0, 6}));
    // The reader fills in a Tilemap: every field it writes is one the
    // Tilemap registers, and it writes them all.
    const eng::TypeInfo* tilemap = eng::registry().find("Tilemap");
    ASSERT_NE(tilemap, nullptr);
    // Comparing whole sets catches both mistakes at once: a field the reader writes but Tilemap
    // does not know, and one that Tilemap registers but the reader leaves out.
    std::set<std::string> registered, written;
    for (auto& f : tilemap->fields) registered.insert(f.name);
    for (auto& [name, value] : map.items()) written.insert(name);
    EXPECT_EQ(written, registered);

    // 4 x 3 ground tiles: one box.
    const eng::ObjectDesc& solid = named(ground.children, "Ground");
    EXPECT_EQ(solid.tag, "Ground");
    EXPECT_EQ(solid.layer, "Ground");
    EXPECT_EQ(boxes(solid), (Boxes{{2, 1.5f, 4, 3}}));
    // The slope tile's triangle, y up, counter-clockwise.
    const eng::ComponentDesc* slope = nullptr;
    for (auto& c : solid.components)
        if (c.type == "PolygonCollider2D") slope = &c;
    ASSERT_NE(slope, nullptr);
    std::vector<eng::Vec2> pts;
    std::vector<std::pair<float, float>> corners;
    for (auto& p : slope->fields["points"]) {
        pts.push_back({p[0].get<float>(), p[1].get<float>()});
        corners.push_back({pts.back().x, pts.back().y});
    }
    // Only the copy is sorted, because the reader may start the outline at any corner. The points
    // in pts keep their order, which the winding check below depends on.
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (std::vector<std::pair<float, float>>{{5, 1}, {6, 1}, {6, 2}}));
    float area = 0;
    // This sum is twice the signed area and is positive when the corners run counter-clockwise.
    // For (5, 1), (6, 1), (6, 2) it is -1 + 6 - 4 = 1, twice the triangle's area of 0.5. The
    // modulo by 3 counts on there being three corners.
    for (size_t i = 0; i < pts.size(); ++i) area += pts[i].x * pts[(i + 1) % 3].y - pts[(i + 1) % 3].x * pts[i].y;
    EXPECT_GT(area, 0);

    // Ledges merge along a row but never stack.
    const eng::ObjectDesc& ledges = named(ground.children, "Platform");
    EXPECT_EQ(ledges.layer, "Platform");
    // The upper ledge spans x 6 to 8 and the lower one x 7 to 8, and they touch at y 2. They still
    // have to come out as two boxes, since each row of a ledge is a surface of its own.
    EXPECT_EQ(boxes(ledges), (Boxes{{7, 2.5f, 2, 1}, {7.5f, 1.5f, 1, 1}}));

    const eng::ObjectDesc& water = named(ground.children, "Water");
    EXPECT_EQ(water.layer, "Water");
    EXPECT_EQ(boxes(water), (Boxes{{6, 0.5f, 4, 1}}));
    EXPECT_EQ(water.components[0].fields["isTrigger"], true);
    EXPECT_EQ(solid.components[0].fields["isTrigger"], false);

    // Untyped tiles take the layer's tag and physics layer; a column stacks.
    const eng::ObjectDesc& wall = named(named(level.objects, "Walls").children, "Wall");
    EXPECT_EQ(wall.tag, "Wall");
    EXPECT_EQ(wall.layer, "Ground");
    // One column wide and three cells high, from y 3 to 6, joined into a single box, which is just
    // what must not happen to ledges.
    EXPECT_EQ(boxes(wall), (Boxes{{0.5f, 4.5f, 1, 3}}));
}

TEST_F(LoaderTiled, TallTileArtMergesItsCellBoxWithItsNeighbours) {
    // Grass art rises 8 px above its 32 px cell; its box covers the cell only.
    auto tile = [](int id, const char* image, int height, json shape) {
        return json{{"id", id},
                    {"image", image},
                    {"imagewidth", 32},
                    {"imageheight", height},
                    {"type", "Ground"},
                    {"objectgroup", {{"type", "objectgroup"}, {"objects", json::array({shape})}}}};
    };
    // The y of a shape counts down from the top of the tile's image. In art 40 pixels high, y 8
    // with height 32 is the part that fills the cell, while y 0 with height 8 is the strip that
    // rises above it.
    auto rect = [](int y, int h) {
        return json{{"id", 1}, {"x", 0}, {"y", y}, {"width", 32}, {"height", h}, {"rotation", 0}};
    };
    json tileset = {{"firstgid", 1},  {"name", "tall"}, {"tilewidth", 32}, {"tileheight", 40},
                    {"tilecount", 3}, {"columns", 0},   {"tiles", json::array({tile(0, "grass.svg", 40, rect(8, 32)),
                                                                               tile(1, "soil.svg", 32, rect(0, 32)),
                                                                               tile(2, "tuft.svg", 40, rect(0, 8))})}};
    // With the first id at 1, the numbers 1, 2 and 3 stand for grass, soil and tuft, and 0 is an
    // empty cell. The top row is three grass and a tuft, the bottom row three soil and a gap.
    json layer = {{"type", "tilelayer"}, {"name", "Ground"}, {"width", 4},        {"height", 2},
                  {"visible", true},     {"opacity", 1},     {"data", {1, 1, 1, 3, 2, 2, 2, 0}}};
    json map = {{"type", "map"},     {"orientation", "orthogonal"}, {"infinite", false},
                {"width", 4},        {"height", 2},                 {"tilewidth", 32},
                {"tileheight", 32},  {"layers", json::array({layer})}, {"tilesets", json::array({tileset})}};
    eng::LevelDesc level = read(map);
    // The map sets no units per tile, and one tile comes out as one unit. The tuft stands in the
    // top row, whose cells end at y 2, so its 8 of 32 pixels reach from 2 to 2.25, giving a centre
    // of 2.125 and a height of 0.25.
    const eng::ObjectDesc& solid = named(named(level.objects, "Ground").children, "Ground");
    // Three grass cells over three soil cells: one box. The tuft's strip above
    // its cell is not a cell box and stays as drawn.
    EXPECT_EQ(boxes(solid), (Boxes{{1.5f, 1, 3, 2}, {3.5f, 2.125f, 1, 0.25f}}));
}

TEST_F(LoaderTiled, InstanceTakesPropertiesAndObjectReferences) {
    // This test needs a live scene, because only there do the object references in the properties
    // become pointers that can be compared with Home and Way.
    engine.setScene(eng::SceneLoader::load(data("levels/rules.tmj")));
    EXPECT_EQ(eng::activeSceneName(), "rules");
    eng::GameObject* crate = eng::find("Crate A");
    eng::GameObject* home = eng::find("Home");
    eng::GameObject* way = eng::find("Way");
    ASSERT_TRUE(crate && home && way);
    auto* probe = crate->getComponent<LoaderProbe>();
    EXPECT_FLOAT_EQ(probe->speed, 4.5f);
    EXPECT_EQ(probe->label, "crate-3");
    EXPECT_EQ(probe->target.get(), home);
    ASSERT_EQ(probe->path.size(), 2u);
    EXPECT_EQ(probe->path[0].get(), home);
    EXPECT_EQ(probe->path[1].get(), way);
    EXPECT_FLOAT_EQ(probe->tint.r, 1);
    EXPECT_FLOAT_EQ(probe->tint.g, 0);
    EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(probe->icon.name, "shiny");
    EXPECT_FLOAT_EQ(probe->offset.y, -2);
    EXPECT_EQ(crate->getComponent<eng::SpriteRenderer>()->sprite.name, "crate");
    EXPECT_EQ(crate->tag(), "Enemy");
    EXPECT_EQ(crate->layer(), eng::layers::fromName("Enemy"));
    // A tile object sits at its centre; the horizontal flip faces it left.
    EXPECT_FLOAT_EQ(crate->transform().position().x, 1.5f);
    EXPECT_FLOAT_EQ(crate->transform().position().y, 3.5f);
    EXPECT_FLOAT_EQ(crate->transform().localScale().x, -1);

    // Unnamed instances keep the template's name. Tiled turns a rectangle
    // clockwise about its top-left corner; the object sits at its centre.
    eng::GameObject* turned = eng::find("Crate");
    ASSERT_NE(turned, nullptr);
    EXPECT_FLOAT_EQ(turned->transform().rotation(), -45);
    // The expected centre is that of a 32 pixel square whose corner is at (200, 100). A turn of 45
    // degrees puts the centre straight below the corner, 16 times the root of 2 or about 22.6
    // pixels down, so x stays at 200 / 32 and y is 6 - 122.6 / 32, about 2.17. The angle is
    // negative because y points up here.
    EXPECT_NEAR(turned->transform().position().x, 200 / 32.0f, 1e-5);
    EXPECT_NEAR(turned->transform().position().y, 6 - (100 + 16 * std::sqrt(2.0f)) / 32, 1e-5);
}

TEST_F(LoaderTiled, AreasMarkersAndDecorations) {
    eng::LevelDesc level = read(baseMap());
    const eng::ObjectDesc& water = keyed(level.objects, "4");
    EXPECT_EQ(water.name, "Water");
    EXPECT_EQ(water.tag, "Water");
    EXPECT_EQ(water.layer, "Water");
    // The box has no offset because the object itself sits at the centre of the area. With a size
    // of 2 by 1 around (5, 3.5), it covers x 4 to 6 and y 3 to 4.
    EXPECT_EQ(boxes(water), (Boxes{{0, 0, 2, 1}}));
    EXPECT_EQ(water.components[0].fields["isTrigger"], true);
    EXPECT_FLOAT_EQ(water.position.x, 5);
    EXPECT_FLOAT_EQ(water.position.y, 3.5f);

    // A rotated rectangle turns about its top-left corner in Tiled.
    const eng::ObjectDesc& slope = keyed(level.objects, "5");
    EXPECT_EQ(slope.tag, "Slope");
    EXPECT_FLOAT_EQ(slope.rotation, -90);
    // A quarter turn clockwise swings the rectangle to the left of the corner it turns about, so
    // its centre can land at a negative x.
    EXPECT_NEAR(slope.position.x, -0.5f, 1e-6);
    EXPECT_NEAR(slope.position.y, 5, 1e-6);

    const eng::ObjectDesc& spikes = keyed(level.objects, "6");
    EXPECT_EQ(spikes.name, "Spikes");
    EXPECT_EQ(spikes.tag, "DeadlyObject");
    ASSERT_EQ(spikes.components[0].type, "PolygonCollider2D");
    // Hazards kill by collision, so they are solid.
    EXPECT_EQ(spikes.components[0].fields["isTrigger"], false);
    EXPECT_EQ(spikes.components[0].fields["points"].size(), 3u);
    EXPECT_FLOAT_EQ(spikes.position.y, 5);

    const eng::ObjectDesc& home = named(level.objects, "Home");
    // A marker is only a named place: it gets a position and no components, and other objects can
    // refer to it.
    EXPECT_TRUE(home.components.empty());
    EXPECT_FLOAT_EQ(home.position.x, 2);
    EXPECT_FLOAT_EQ(home.position.y, 6);
    // The object is kept in the list and made inactive, not dropped.
    EXPECT_FALSE(named(level.objects, "Hidden").active);

    const eng::ObjectDesc& bush = keyed(level.objects, "7");
    ASSERT_EQ(bush.components.size(), 1u);
    EXPECT_EQ(bush.components[0].fields["sprite"], "bush");
    EXPECT_EQ(bush.components[0].fields["centred"], true) << "drawn in its rectangle, whatever the art's pivot";
    EXPECT_FLOAT_EQ(bush.position.x, 5.5f);
    EXPECT_FLOAT_EQ(bush.position.y, 0.5f);

    EXPECT_TRUE(named(level.objects, "Level").components.empty());
    // Settings such as the music go into the level's own properties, and the Level object is left
    // without components.
    EXPECT_EQ(level.properties["music"], "forest");
}

TEST_F(LoaderTiled, WorldUnitsPerTileAndYUp) {
    json map = baseMap();
    // This changes a property that rules.tmj already has. If the file lost it, the loop would
    // change nothing and the numbers below would fail.
    for (auto& p : map["properties"])
        if (p["name"] == "unitsPerTile") p["value"] = 2;
    eng::LevelDesc level = read(map);
    const eng::ObjectDesc& way = named(level.objects, "Way");  // 3 tiles right, 1 down from the top
    // The map is 6 tiles high, so its top is at y 12 with 2 units per tile. Three tiles right is x
    // 6, and one tile down from the top is y 10.
    EXPECT_FLOAT_EQ(way.position.x, 6);
    EXPECT_FLOAT_EQ(way.position.y, 10);
    const json& tilemap = named(level.objects, "Ground").components[0].fields;
    EXPECT_EQ(tilemap["cellSize"], json::array({2, 2}));
    EXPECT_EQ(tilemap["origin"], json::array({0, 12}));
}

TEST_F(LoaderTiled, Base64TileDataReadsAsCsv) {
    json map = baseMap();
    json& layer = map["layers"][0];
    std::string bytes;
    for (auto& g : layer["data"]) {
        uint32_t v = g.get<uint32_t>();
        // Tiled packs each tile number into four bytes, lowest byte first, so tile 1 becomes 01 00
        // 00 00.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b64;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes make 24 bits, which are cut into four groups of 6, each picking one
        // character. The bytes 01 00 00 give 0, 16, 0, 0 and so "AQAA". The casts to uint8_t
        // matter because a plain char of 0x80 or more may be negative and would spill into the
        // higher bits.
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
        b64 += abc[(n >> 18) & 63];
        b64 += abc[(n >> 12) & 63];
        b64 += i + 1 < bytes.size() ? abc[(n >> 6) & 63] : '=';
        b64 += i + 2 < bytes.size() ? abc[n & 63] : '=';
    }
    layer["encoding"] = "base64";
    layer["data"] = b64;
    // Both levels are temporaries that live until the comparison is done, so the references that
    // named() returns into them are still valid when they are compared.
    EXPECT_EQ(named(read(map).objects, "Ground").components[0].fields["tiles"],
              named(read(baseMap()).objects, "Ground").components[0].fields["tiles"]);
}

TEST_F(LoaderTiled, BrokenLevelsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::vector<std::string> said;
    };
    // Each case makes a single change to a map that otherwise reads well. Some depend on numbers:
    // 0x80000001 is tile 1 with the top bit set, which is Tiled's mark for a horizontal flip, and
    // 7 is reported as tile 6 because the tileset's ids start at 1.
    const Case cases[] = {
        {"ambiguous field",
         [](json& m) { things(m).push_back(object(20, "Twin", json::array({prop("speed", "float", 1)}))); },
         {"rules.tmj", "object 20", "\"speed\"", "LoaderProbe", "LoaderSpeed"}},
        {"unknown field",
         [](json& m) {
             // This object is given a name so that the message has to show both its id and its
             // name. The unnamed objects in the other cases are known by id alone.
             json o = object(21, "Crate", json::array({prop("sped", "float", 1)}));
             o["name"] = "Box";
             things(m).push_back(o);
         },
         {"rules.tmj", "object 21 \"Box\"", "\"sped\"", "no component of this object"}},
        {"unknown component",
         [](json& m) { things(m).push_back(object(21, "Crate", json::array({prop("Nothing.speed", "float", 1)}))); },
         {"object 21", "unknown component type \"Nothing\""}},
        {"wrong kind",
         [](json& m) { things(m).push_back(object(22, "Crate", json::array({prop("speed", "bool", true)}))); },
         {"object 22", "\"speed\"", "a bool property cannot set LoaderProbe.speed"}},
        {"lost reference",
         [](json& m) { things(m).push_back(object(22, "Crate", json::array({prop("target", "object", 99)}))); },
         {"object 22", "\"target\"", "refers to object 99"}},
        {"list with a hole",
         [](json& m) { things(m).push_back(object(22, "Crate", json::array({prop("path[1]", "object", 1)}))); },
         {"object 22", "path[0] is missing"}},
        {"missing template",
         [](json& m) { things(m).push_back(object(23, "Nope")); },
         {"rules.tmj", "object 23", "type \"Nope\"", "Nope.json"}},
        {"area without a shape",
         [](json& m) { things(m).push_back(object(24, "Water")); },
         {"object 24", "needs a shape"}},
        {"Tiled template",
         [](json& m) {
             json o = object(25, "");
             o["template"] = "crate.tx";
             things(m).push_back(o);
         },
         {"object 25", "Detach Template"}},
        {"flipped tile",
         [](json& m) { m["layers"][0]["data"][0] = 0x80000001u; },
         {"layer \"Ground\"", "cell (0, 0)", "flipped"}},
        {"tile without sprite",
         [](json& m) { m["layers"][0]["data"][0] = 7; },
         {"rules.tsj: tile 6", "has no sprite", "cell (0, 0)"}},
        {"unknown layer property",
         [](json& m) { m["layers"][0]["properties"] = json::array({prop("tags", "string", "Wall")}); },
         {"layer \"Ground\"", "unknown property \"tags\""}},
        {"compressed data",
         [](json& m) {
             // The data is still the plain list of numbers, so compression has to be refused from
             // the layer's keys before anything tries to decode the data.
             m["layers"][0].update({{"encoding", "base64"}, {"compression", "zlib"}});
         },
         {"layer \"Ground\"", "compressed"}},
        {"unknown physics layer",
         [](json& m) { things(m).push_back(object(26, "Crate", json::array({prop("layer", "string", "Lava")}))); },
         {"object 26", "unknown layer \"Lava\""}},
    };
    for (const Case& c : cases) {
        // A fresh map for each case keeps one case's change from causing the error of the next.
        json map = baseMap();
        c.change(map);
        std::string message = loadError([&] { read(map); });
        for (const std::string& s : c.said) EXPECT_THAT(message, HasSubstr(s)) << c.what;
    }
}

// Any value of the map replaced by one of the wrong kind: a clear load
// error, never another exception or a crash.
TEST_F(LoaderTiled, DamagedMapsFailWithALoadErrorOnly) {
    const json map = baseMap();
    // Flattening lists every single value under its full path, such as /layers/0/data/5, so the
    // loop reaches each one without knowing the map's structure. The same path later leads back to
    // the value to replace.
    const json flat = map.flatten();
    // Text, a negative number and a number far too large for an integer. None of them is wrong
    // everywhere, as "x" is a perfectly good name.
    const json wrong[] = {"x", -7, 1e30};
    for (auto it = flat.begin(); it != flat.end(); ++it) {
        // Of the tile cells, only those whose path ends in 0 are tried, such as /data/0 and
        // /data/10. Trying them all would repeat the same checks and read the whole map three
        // times for each cell.
        if (it.key().find("/data/") != std::string::npos && it.key().back() != '0') continue;  // one cell is enough
        for (const json& bad : wrong) {
            json damaged = map;
            damaged[json::json_pointer(it.key())] = bad;
            try {
                // A read that succeeds is accepted too, since some replacements are still valid.
                // What counts is that a failure is a LoadError naming the map. Any other standard
                // exception is recorded with the path and value that caused it, and the loop goes
                // on.
                read(damaged);
            } catch (const eng::LoadError& e) {
                EXPECT_THAT(e.what(), HasSubstr("rules.tmj")) << it.key();
            } catch (const std::exception& e) {
                ADD_FAILURE() << it.key() << " = " << bad.dump() << ": " << e.what();
            }
        }
    }
}

TEST_F(LoaderTiled, SampleLevelLoadsByName) {
    // The factory is what turns a scene's name into a scene, so it must be in place before the
    // load by name.
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow("sample");
    EXPECT_EQ(eng::activeSceneName(), "sample");
    eng::GameObject* start = eng::find("Start");
    ASSERT_NE(start, nullptr);
    EXPECT_FLOAT_EQ(start->transform().position().x, 1.5f);
    EXPECT_FLOAT_EQ(start->transform().position().y, 2);
    eng::GameObject* sign = eng::find("SampleSign");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->getComponent<eng::SpriteRenderer>()->sortingOrder, 7);
    EXPECT_EQ(eng::find("Ground")->getComponent<eng::Tilemap>()->width, 24);
    ASSERT_NE(eng::findWithTag("Water"), nullptr);
    ASSERT_NE(eng::findWithTag("Slope"), nullptr);
    ASSERT_NE(eng::findWithTag("Border"), nullptr);
    ASSERT_NE(eng::findWithTag("Platform"), nullptr);
    ASSERT_NE(eng::findWithTag("Wall"), nullptr);

    // A bare name may belong to a screen scene or to a Tiled level, so the error for an unknown
    // one has to mention both files that were looked for.
    std::string missing = loadError([&] { engine.loadSceneNow("NoSuchScene"); });
    EXPECT_THAT(missing, HasSubstr("scenes/NoSuchScene.json"));
    EXPECT_THAT(missing, HasSubstr("NoSuchScene.tmj"));
}

}  // namespace

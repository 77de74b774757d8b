// Hostile and careless level files: each small, made here, and each fails at
// once with a load error that names the file and what is wrong, never with a
// crash, a hang or a silent acceptance.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/loader/AssetNames.h"
#include "engine/loader/TiledReader.h"
#include "engine/scene/Scene.h"
#include "tests/engine/LoaderFixture.h"
#include "tests/engine/ScratchDir.h"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Each shape has the id 1. That does for collision shapes inside a tile, where the tag case below
// lists 64 of them, but an object placed on the map needs an id of its own.
json rect(float x, float y, float w, float h, const std::string& type = "") {
    return {{"id", 1}, {"x", x}, {"y", y}, {"width", w}, {"height", h}, {"rotation", 0}, {"type", type}};
}

// Lists that the reader refuses by their length, before it reads an item;
// the items are placeholders, which keeps the case quick to make.
json longList(size_t n) { return json(std::vector<int>(n, 0)); }

// The corners zigzag, (0,0), (32,1), (0,2) and so on, so no two of them coincide and a case can be
// about their number alone.
json points(int n) {
    json pts = json::array();
    for (int i = 0; i < n; ++i) pts.push_back({{"x", i % 2 ? 32 : 0}, {"y", i}});
    return pts;
}

// The value may be JSON of any kind, so a case can pair a type with a value that does not fit it.
json prop(const std::string& name, const std::string& type, json value) {
    return {{"name", name}, {"type", type}, {"value", value}};
}

// Each test takes a fresh map(), changes it through the helpers that return references into it,
// and passes it to error(), which only reads it, or to buildError(), which also creates the
// objects.
class HostileLevel : public test::LoaderTest {
protected:
    // Two rows of four 32-pixel cells over a ground tile, a marker and a
    // crate; an image collection tileset with its art beside the map.
    static json map() {
        // Tile 0 has a type and a collision rectangle over its whole 32 by 32 pixels. Tile 1 below
        // has neither.
        json ground = {{"id", 0},          {"image", "art/bush.svg"},
                       {"imagewidth", 32}, {"imageheight", 32},
                       {"type", "Ground"}, {"objectgroup", {{"objects", json::array({rect(0, 0, 32, 32)})}}}};
        json plain = {{"id", 1}, {"image", "art/bush.svg"}, {"imagewidth", 32}, {"imageheight", 32}};
        // With firstgid 1, tile 0 is number 1 in the layer data and tile 1 is number 2; the number
        // 0 there means an empty cell.
        json tileset = {{"firstgid", 1}, {"name", "hostile"}, {"tilewidth", 32}, {"tileheight", 32},
                        {"tilecount", 2}, {"columns", 0},       {"tiles", json::array({ground, plain})}};
        // The cells run row by row: the upper row is empty but for tile 1 in its last cell, and
        // the lower row is tile 0 throughout.
        json tiles = {{"type", "tilelayer"}, {"name", "Ground"}, {"width", 4},   {"height", 2},
                      {"opacity", 1},        {"visible", true},  {"data", {0, 0, 0, 2, 1, 1, 1, 1}}};
        json home = {{"id", 1}, {"name", "Home"}, {"type", ""}, {"point", true}, {"x", 16}, {"y", 16}};
        json crate = {{"id", 2}, {"name", "Box"}, {"type", "Crate"}, {"point", true}, {"x", 48}, {"y", 16}};
        json things = {{"type", "objectgroup"}, {"name", "Things"}, {"objects", json::array({home, crate})}};
        // The order of the layers matters: objects() looks for the object layer at index 1.
        return {{"type", "map"},       {"orientation", "orthogonal"},   {"infinite", false},
                {"width", 4},          {"height", 2},                   {"tilewidth", 32},
                {"tileheight", 32},    {"properties", json::array()},   {"tilesets", json::array({tileset})},
                {"layers", json::array({tiles, things})}};
    }
    // The id is used as an index into the tile list, which works because map() lists tile 0 first
    // and tile 1 second.
    static json& tile(json& m, int id) { return m["tilesets"][0]["tiles"][id]; }
    static json& objects(json& m) { return m["layers"][1]["objects"]; }
    static json& crate(json& m) { return objects(m)[1]; }
    // New objects go to the end, so Home stays at index 0, the crate at 1, and the first object
    // added is at 2.
    static void add(json& m, json object) { objects(m).push_back(std::move(object)); }
    // The corners are relative to the object's position, so a corner of (0,0) lies at pixel
    // (32,32) of the map.
    static json area(int id, const std::string& type, json polygon) {
        return {{"id", id}, {"type", type}, {"x", 32}, {"y", 32}, {"polygon", std::move(polygon)}};
    }

    // The map is handed over in memory. The path supplies the name for the messages and the folder
    // from which relative names such as "art/bush.svg" are followed.
    static eng::DataPath onDisk() { return {data("levels/hostile.tmj"), eng::FileOrigin::Disk}; }
    // The level sits two folders deep in the assets, so "../../" still reaches their root and a
    // third "../" leaves them.
    static eng::DataPath inAssets() { return {"levels/hostile/hostile.tmj", eng::FileOrigin::Assets}; }

    static std::string error(const json& m, const eng::DataPath& file = onDisk()) {
        return loadError([&] { eng::TiledReader::parse(m, file); });
    }
    // The whole way a level goes: read, then built into objects.
    std::string buildError(const json& m) {
        return loadError([&] {
            eng::LevelDesc level = eng::TiledReader::parse(m, onDisk());
            eng::buildObjects(scene(), level.objects, nullptr, {onDisk().path});
        });
    }
};

// The other tests change a little of this map and blame the change for the error, which holds only
// while the unchanged map loads from both origins.
TEST_F(HostileLevel, TheBaseMapLoads) {
    EXPECT_EQ(error(map()), "");
    EXPECT_EQ(buildError(map()), "");
    EXPECT_EQ(error(map(), inAssets()), "");
}

TEST_F(HostileLevel, EachBrokenMapGivesItsError) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        // Every one of these parts must occur in the message, so a case can check the place and
        // the reason without fixing the whole wording.
        std::vector<std::string> said;
    };
    // The crate has the id 2 and objects added by a case start at 3, which is where "object 2" and
    // "object 3" in the expected messages come from.
    const Case cases[] = {
        // Sizes and numbers the physics cannot work with.
        {"map width of 1e9", [](json& m) { m["width"] = 1e9; }, {"is 1000000000 × 2 cells", "at most 10000"}},
        {"unitsPerTile 1e30",
         [](json& m) { m["properties"].push_back(prop("unitsPerTile", "float", 1e30)); },
         {"map: property \"unitsPerTile\" is 1e+30", "not from 0.001 to 1000"}},
        {"a map too wide in world units",
         [](json& m) {
             // 2000 cells are within the limit of 10000, but at 10 units each they make 20000
             // world units, so it is the world size that gets refused.
             m["width"] = 2000;
             m["properties"].push_back(prop("unitsPerTile", "float", 10));
         },
         {"20000 × 20 world units", "10000 at most"}},
        {"a layer of another size than the map", [](json& m) { m["layers"][0]["width"] = 5; },
         {"layer \"Ground\"", "is 5 × 2 cells, the map 4 × 2"}},
        {"an object far beyond the map", [](json& m) { crate(m)["x"] = 1e30; },
         {"object 2", "\"x\" is 1e+30 pixels", "10000 world units"}},
        {"layer offsets adding up beyond the reach",
         [](json& m) {
             // A copy, since the groups are wrapped around it before the result takes the place of
             // the original.
             json layer = m["layers"][1];
             // One offset alone need not be too far: at one unit per 32-pixel tile, 300000 pixels
             // are 9375 units, and two such offsets add up to 18750, past the reach of 10000. The
             // reader therefore has to check the sum and not just each layer.
             for (int i = 0; i < 3; ++i) layer = {{"type", "group"}, {"name", "g"}, {"offsetx", 300000},
                                                   {"layers", json::array({layer})}};
             m["layers"][1] = layer;
         },
         {"layer \"g\"", "add up to more than the reach of a level"}},
        {"opacity of 7", [](json& m) { m["layers"][0]["opacity"] = 7; }, {"layer \"Ground\"", "from 0 to 1"}},
        {"groups nested 40 deep",
         [](json& m) {
             json layer = m["layers"][1];
             // 40 groups pass the limit of 32. The map arrives as a json value and not as text, so
             // the limit on groups answers here; nesting in text is tested further down.
             for (int i = 0; i < 40; ++i) layer = {{"type", "group"}, {"name", "g"}, {"layers", json::array({layer})}};
             m["layers"][1] = layer;
         },
         {"layer \"g\"", "group layers nest more than 32 deep"}},
        {"a polygon of 100,000 points", [](json& m) { add(m, area(3, "Water", longList(100000))); },
         {"object 3", "a polygon of 100000 corners: 8 at most"}},
        {"a tile polygon of 9 corners",
         [](json& m) {
             // Takes the place of the tile's rectangle. Nine corners are one more than the 8
             // allowed.
             tile(m, 0)["objectgroup"]["objects"][0] = {{"id", 1}, {"x", 0}, {"y", 0}, {"polygon", points(9)}};
         },
         {"tileset hostile): tile 0", "a polygon of 9 corners"}},
        {"5,000 rectangles in one tile",
         [](json& m) { tile(m, 0)["objectgroup"]["objects"] = longList(5000); },
         {"tile 0", "has 5000 collision shapes, 64 at most"}},
        {"more tags in a layer than it keeps apart",
         [](json& m) {
             json& shapes = tile(m, 0)["objectgroup"]["objects"];
             // With the rectangle already there this makes 64 shapes, the most a tile may have, so
             // the limit on shapes does not answer first.
             for (int i = 0; i < 63; ++i) shapes.push_back(rect(0, 0, 4, 4, "Tag" + std::to_string(i)));
             // Tags are counted over the whole layer: this one, on the other tile that the layer
             // uses, comes on top of the 64 shapes of tile 0 and passes the limit of 64 tags.
             tile(m, 1)["objectgroup"] = {{"objects", json::array({rect(0, 0, 4, 4, "Another")})}};
         },
         {"layer \"Ground\"", "more than 64 tags"}},
        {"a polygon with its corners on a line",
         [](json& m) { add(m, area(3, "DeadlyObject", {{{"x", 0}, {"y", 0}}, {{"x", 32}, {"y", 0}}, {{"x", 64}, {"y", 0}}})); },
         {"object 3", "encloses nothing"}},
        {"a polygon with two corners on top of each other",
         [](json& m) { add(m, area(3, "Ground", {{{"x", 0}, {"y", 0}}, {{"x", 0}, {"y", 0}}, {{"x", 32}, {"y", 32}}})); },
         {"object 3", "two corners on top of each other"}},
        // What the documentation calls an error.
        {"base64 of a length that is no multiple of 4",
         [](json& m) { m["layers"][0].update({{"encoding", "base64"}, {"data", "AAAAAA="}}); },
         {"layer \"Ground\"", "not a multiple of 4"}},
        {"base64 padding inside the data",
         [](json& m) { m["layers"][0].update({{"encoding", "base64"}, {"data", "AA==AAAA"}}); },
         {"'=' before its end"}},
        {"base64 padding that does not fit",
         [](json& m) { m["layers"][0].update({{"encoding", "base64"}, {"data", "AAB="}}); },
         {"padding does not fit"}},
        {"an unknown encoding", [](json& m) { m["layers"][0]["encoding"] = "xml"; },
         {"layer \"Ground\"", "unknown tile data encoding \"xml\""}},
        {"an unknown sortingLayer",
         [](json& m) { m["layers"][0]["properties"] = json::array({prop("sortingLayer", "string", "Front")}); },
         {"layer \"Ground\": property \"sortingLayer\"", "unknown sorting layer \"Front\""}},
        {"an unknown property type",
         [](json& m) { crate(m)["properties"] = json::array({prop("speed", "vector", 1)}); },
         {"object 2", "property \"speed\"", "unknown property type \"vector\""}},
        {"a property of the wrong kind of value",
         [](json& m) { crate(m)["properties"] = json::array({prop("count", "int", "three")}); },
         {"property \"count\"", "holds \"three\", which is no int"}},
        {"a property given twice",
         [](json& m) {
             crate(m)["properties"] = json::array({prop("speed", "float", 1), prop("speed", "float", 2)});
         },
         {"object 2", "property \"speed\"", "is given twice"}},
        {"two objects of one id", [](json& m) { crate(m)["id"] = 1; }, {"layer \"Things\"", "two objects have the id 1"}},
        {"a tile object with gid 0",
         [](json& m) { add(m, {{"id", 3}, {"gid", 0}, {"x", 0}, {"y", 32}, {"width", 32}, {"height", 32}}); },
         {"object 3", "a tile object without a tile"}},
        {"overlapping tilesets",
         [](json& m) {
             json other = m["tilesets"][0];
             // The first tileset has two tiles from number 1, so it covers 1 and 2; a start at 2
             // claims number 2 a second time.
             other["firstgid"] = 2;
             other["name"] = "other";
             m["tilesets"].push_back(other);
         },
         {"tilesets \"hostile\" and \"other\" overlap", "tile numbers 1 to 2", "starts at 2"}},
        {"an image tileset tile without a sprite, placed as a template",
         [](json& m) {
             // Starting at 10 keeps clear of numbers 1 and 2, so the tilesets do not overlap. The
             // gid 10 of the object below is then tile 0 of this sheet.
             m["tilesets"].push_back({{"firstgid", 10}, {"name", "sheet"}, {"image", "sheet.png"}, {"tilecount", 4},
                                      {"tilewidth", 32}, {"tileheight", 32}, {"columns", 2}});
             add(m, {{"id", 3}, {"gid", 10}, {"type", "Crate"}, {"x", 0}, {"y", 32}, {"width", 32}, {"height", 32}});
         },
         {"tileset sheet): tile 0", "has no sprite", "object 3"}},
        {"a tile listed twice", [](json& m) { tile(m, 1)["id"] = 0; }, {"tile 0 is listed twice"}},
        {"camera bounds of NaN",
         [](json& m) { m["properties"].push_back(prop("Camera.boundsMax", "string", "nan, 5")); },
         {"map: property \"Camera.boundsMax\"", "finite numbers", "\"nan\""}},
        {"camera bounds of infinity",
         [](json& m) { m["properties"].push_back(prop("Camera.boundsMax", "string", "10, inf")); },
         {"\"Camera.boundsMax\"", "finite numbers", "\"inf\""}},
        {"camera bounds of 1e39",
         [](json& m) { m["properties"].push_back(prop("Camera.boundsMin", "string", "1e39, 0")); },
         {"\"Camera.boundsMin\"", "within a float's range", "\"1e39\""}},
        {"a list nested deeper than JSON may",
         [](json& m) {
             // The brackets are inside a string, so the map's own JSON stays shallow. The depth
             // limit has to hold again when the text of the value is read as a list.
             crate(m)["properties"] = json::array(
                 {prop("path", "string", std::string(200, '[') + std::string(200, ']'))});
         },
         {"property \"path\"", "nest more than 100 deep"}},
        // Paths out of the level's folder and the game's assets.
        {"a tile image that climbs out", [](json& m) { tile(m, 1)["image"] = "../../../../etc/passwd"; },
         {"tile 1", "the image lies outside the level's folder and the game's assets (../../../../etc/passwd)"}},
        {"a tile image at an absolute path", [](json& m) { tile(m, 1)["image"] = "/etc/passwd"; },
         {"tile 1", "the image is an absolute path (/etc/passwd)"}},
        {"a tile image naming a device", [](json& m) { tile(m, 1)["image"] = "/dev/zero"; },
         {"tile 1", "the image names a device (/dev/zero)"}},
        {"a file property at an absolute path",
         [](json& m) { crate(m)["properties"] = json::array({prop("icon", "file", "/etc/passwd")}); },
         {"object 2", "property \"icon\"", "the file is an absolute path"}},
        {"a type that is a path", [](json& m) { crate(m)["type"] = "../../etc/passwd"; },
         {"object 2", "\"../../etc/passwd\" is not a template name"}},
        {"a tileset source of /dev/urandom",
         [](json& m) { m["tilesets"][0] = {{"firstgid", 1}, {"source", "/dev/urandom"}}; },
         {"hostile.tmj", "the tileset's \"source\" names a device (/dev/urandom)"}},
        {"a tileset source that climbs out",
         [](json& m) { m["tilesets"][0] = {{"firstgid", 1}, {"source", "../../../../etc/passwd"}}; },
         {"hostile.tmj", "lies outside the level's folder"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new map, so no change carries over into the next one.
        json m = map();
        c.change(m);
        std::string message = error(m);
        // Whatever the fault is, the message has to name the level file; c.what tells which case
        // failed.
        EXPECT_THAT(message, HasSubstr("hostile.tmj")) << c.what;
        for (const std::string& s : c.said) EXPECT_THAT(message, HasSubstr(s)) << c.what;
    }
}

TEST_F(HostileLevel, ALevelInTheAssetsNamesFilesInTheAssetsOnly) {
    // Seen from levels/hostile/, the first path ends inside the assets, while the second goes up
    // one folder more than there is. An empty second string means that the map must load.
    const std::pair<std::string, std::string> cases[] = {
        {"../../art/stage1/tiles/coast-rock.svg", ""},
        {"../../../etc/passwd", "climbs out of the asset folders (../../../etc/passwd)"},
        {"/etc/passwd", "is an absolute path"},
    };
    for (auto& [image, said] : cases) {
        json m = map();
        tile(m, 1)["image"] = image;
        std::string message = error(m, inAssets());
        if (said.empty()) EXPECT_EQ(message, "") << image;
        else EXPECT_THAT(message, HasSubstr(said)) << image;
    }
    json m = map();
    // An external tileset is held to the same rule as an image.
    m["tilesets"][0] = {{"firstgid", 1}, {"source", "../../../secret.tsj"}};
    EXPECT_THAT(error(m, inAssets()), HasSubstr("climbs out of the asset folders"));
}

TEST_F(HostileLevel, JsonTextTooDeepOrOutOfRangeNamesTheFile) {
    // The first text nests 100000 lists; the second has a number beyond the range of a double,
    // which ends near 1.8e308.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(100000, '[') + std::string(100000, ']'), "nest more than 100 deep"},
        {R"({"type": "map", "width": 1e400})", "number overflow"},
    };
    for (auto& [text, said] : cases) {
        // Before C++20 a lambda cannot capture a structured binding, so it captures this plain
        // reference instead.
        const std::string& bytes = text;
        std::string message = loadError([&] { eng::TiledReader::parse(bytes, onDisk()); });
        EXPECT_THAT(message, HasSubstr("hostile.tmj: not valid JSON")) << said;
        EXPECT_THAT(message, HasSubstr(said));
    }
    // Group layers thousands deep, as a file holds them.
    json m = map();
    m.erase("layers");
    std::string text = m.dump();
    // Removes the closing brace of the map, so that "layers" can be appended as text. The brace
    // comes back with the last piece added.
    text.pop_back();
    text += R"(, "layers": [)";
    // Each group opens an object and a list, two levels of JSON, so 3000 groups nest about 6000
    // deep. All of them are closed again below, which leaves the depth as the only fault in the
    // text.
    for (int i = 0; i < 3000; ++i) text += R"({"type": "group", "name": "g", "layers": [)";
    for (int i = 0; i < 3000; ++i) text += "]}";
    text += "]}";
    EXPECT_THAT(loadError([&] { eng::TiledReader::parse(text, onDisk()); }), HasSubstr("nest more than 100 deep"));
}

TEST_F(HostileLevel, TooManyObjects) {
    json m = map();
    // The ids 3 to 10001 are 9999 objects; with Home and the crate that makes 10001, one over the
    // limit.
    for (int id = 3; id <= 10001; ++id) add(m, {{"id", id}});
    EXPECT_THAT(error(m), HasSubstr("holds more than 10000 objects"));

    // Fewer objects, but each a template of a hundred.
    eng::ObjectDesc big;
    big.name = "Big";
    // The root and its 99 children make 100 objects for each placement.
    big.children.resize(99);
    for (size_t i = 0; i < big.children.size(); ++i) big.children[i].name = "Part " + std::to_string(i);
    eng::prefabs().add("Big", big);
    m = map();
    // 500 placements of 100 objects are 50000, and Home and the crate take the level over the
    // limit. The last placement tips it, hence "object 502", while the map itself lists far fewer
    // than 10000 objects.
    for (int id = 3; id <= 502; ++id) add(m, {{"id", id}, {"type", "Big"}, {"point", true}});
    EXPECT_THAT(error(m), HasSubstr("object 502: the level makes more than 50000 objects"));
}

// Tilesets are the files a level opens: only regular files of a sane size,
// in the level's folder.
TEST_F(HostileLevel, TilesetFilesThatAreNoTilesets) {
    test::ScratchDir dir(false);
    std::filesystem::create_directory(dir.file("folder.tsj"));
    // The link lies in the level's folder, so its path is acceptable and the kind of file it leads
    // to must be checked. Reading /dev/zero would never reach an end.
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.tsj"));
    // Opening a pipe that nobody writes to normally blocks, so the reader has to look at the kind
    // of file before it opens it. ASSERT ends the test here if the pipe cannot be made.
    ASSERT_EQ(::mkfifo(dir.file("pipe.tsj").c_str(), 0600), 0);
    { std::ofstream(dir.file("huge.tsj")) << "{"; }
    // 17 MiB is just over the limit of 16 MiB.
    std::filesystem::resize_file(dir.file("huge.tsj"), size_t{17} << 20);  // sparse: nothing is written
    const std::pair<std::string, std::string> cases[] = {
        {"zero.tsj", "zero.tsj: is not a regular file"},
        {"pipe.tsj", "pipe.tsj: is not a regular file"},
        {"folder.tsj", "folder.tsj: is a folder, not a file"},
        {"huge.tsj", "huge.tsj: is larger than 16 MiB"},
        {"missing.tsj", "tileset " + dir.file("missing.tsj") + " not found"},
    };
    for (auto& [source, said] : cases) {
        json m = map();
        m["tilesets"][0] = {{"firstgid", 1}, {"source", source}};
        // The level's path lies in the scratch folder, so the sources are looked up there. The
        // level file itself is not needed, as the map is passed in memory.
        std::string message = error(m, {dir.file("level.tmj"), eng::FileOrigin::Disk});
        EXPECT_THAT(message, HasSubstr(said)) << source;
    }
}

TEST_F(HostileLevel, AReferenceMustNameTheKindOfObjectItWants) {
    // This template comes from the game's assets and not from the test folder that the fixture's
    // reader uses, so it is added by hand.
    eng::prefabs().add("Crab1", eng::PrefabReader::readFile({"prefabs/Crab1.json", eng::FileOrigin::Assets}));
    json m = map();
    // The reference points at object 1, Home, a bare marker without a collider.
    add(m, {{"id", 3}, {"type", "Crab1"}, {"point", true}, {"x", 80}, {"y", 16},
            {"properties", json::array({prop("ground", "object", 1)})}});
    EXPECT_THAT(buildError(m), HasSubstr("Crab1.ground: refers to \"Home\", which lacks a collider"));
    add(m, {{"id", 4}, {"name", "Patch"}, {"type", "Wall"}, {"x", 0}, {"y", 32}, {"width", 64}, {"height", 8}});
    // Index 2 is the crab. Its reference now names the wall patch, which has a collider and stands
    // after the crab in the list, so references to later objects work too.
    objects(m)[2]["properties"][0]["value"] = 4;
    EXPECT_EQ(buildError(m), "");
}

TEST_F(HostileLevel, NamedSpritesClipsAndTemplatesMustExist) {
    // The fixture turns these checks off because the test data names sprites of its own; here they
    // are what is tested.
    eng::setAssetNameChecks(true);
    struct Case {
        json property;
        std::string said;  // "" when the name exists
    };
    // Templates, sound clips and sprites each get a name that exists and one that does not. The
    // field named by the property decides which kind of name is looked up.
    const Case cases[] = {
        {prop("Crab2.shell", "string", "CrabShell"), ""},
        {prop("Crab2.shell", "string", "CrabShel"), "no template \"CrabShel\""},
        {prop("Carrot.carrotClip", "string", "carrot"), ""},
        {prop("Carrot.carrotClip", "string", "carot"), "no sound clip \"carot\""},
        {prop("SpriteRenderer.sprite", "string", "CanDog_0"), ""},
        {prop("SpriteRenderer.sprite", "string", "CanDog_99"), "no sprite \"CanDog_99\""},
    };
    for (const Case& c : cases) {
        json m = map();
        m["properties"].push_back(c.property);
        std::string message = error(m);
        if (c.said.empty()) EXPECT_EQ(message, "") << c.property.dump();
        else EXPECT_THAT(message, HasSubstr("map: property \"" + c.property["name"].get<std::string>() + "\": " + c.said));
    }
    eng::setAssetNameChecks(false);
}

}  // namespace

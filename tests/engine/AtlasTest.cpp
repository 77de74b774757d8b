// The atlas index, and the check that every sprite the data names exists.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/io/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteCheck.h"
#include "engine/scene/Registry.h"
#include "game/Registration.h"

namespace {

namespace fs = std::filesystem;

// The second sprite gives no pixelsPerUnit, so loading this index also shows that the value may be
// left out.
const char* const kIndex = R"({
  "version": 1,
  "pages": [{"file": "atlas-0.png", "width": 200, "height": 100}],
  "sprites": [
    {"name": "carrot", "page": 0, "rect": [2, 2, 40, 60], "pivot": [0.5, 0], "pixelsPerUnit": 100},
    {"name": "Transparent", "page": 0, "rect": [50, 2, 2, 2], "pivot": [0.5, 0.5]}
  ]})";

// A file that cannot be opened gives an empty text and no error, so a caller has to check for the
// file or let the parse fail.
std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Both texts must be in the same line, so a sprite's name and its place cannot be matched from two
// different reports.
bool mentions(const std::vector<std::string>& lines, const std::string& a, const std::string& b = "") {
    for (const auto& l : lines)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
}

TEST(Atlas, IndexGivesRectPivotSizeAndTextureCoordinates) {
    eng::Atlas a;
    std::string error;
    ASSERT_TRUE(a.loadIndexText(kIndex, "atlas.json", error)) << error;
    const eng::AtlasSprite* c = a.find("carrot");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->w, 40);
    EXPECT_EQ(c->h, 60);
    EXPECT_FLOAT_EQ(c->pivot.y, 0);
    // Size in the world is pixels over pixelsPerUnit: 40 / 100 wide and 60 / 100 high.
    EXPECT_FLOAT_EQ(c->worldSize().x, 0.4f);
    EXPECT_FLOAT_EQ(c->worldSize().y, 0.6f);
    // Texture coordinates are the rect's edges over the page size: the left edge is 2 / 200 =
    // 0.01, and the bottom edge is (2 + 60) / 100 = 0.62.
    EXPECT_FLOAT_EQ(c->u0, 0.01f);
    EXPECT_FLOAT_EQ(c->v1, 0.62f);
    EXPECT_TRUE(a.has("Transparent"));
    EXPECT_FALSE(a.has("carrots"));
    // The names come sorted by character code, not in index order, so the capital T stands before
    // the small c.
    EXPECT_EQ(a.names(), (std::vector<std::string>{"Transparent", "carrot"}));
}

TEST(Atlas, BrokenIndexSaysWhatIsWrong) {
    // The last case is well formed but points at page 0 of an empty page list, so the error has to
    // name the sprite.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "atlas.json"},
        {R"({"pages": []})", "sprites"},
        {R"({"pages": [], "sprites": [{"name": "x", "page": 0, "rect": [0,0,1,1], "pivot": [0,0]}]})", "\"x\""},
    };
    for (auto [text, mention] : cases) {
        eng::Atlas a;
        std::string error;
        EXPECT_FALSE(a.loadIndexText(text, "atlas.json", error)) << text;
        EXPECT_NE(error.find(mention), std::string::npos) << error;
        // A failed load leaves no half-filled atlas behind.
        EXPECT_TRUE(a.empty());
    }
}

TEST(AtlasCheck, FixturePrefabNamingMissingSpritesFailsWithTheirNames) {
    eng::Atlas a;
    std::string error;
    ASSERT_TRUE(a.loadIndexText(kIndex, "atlas.json", error)) << error;
    // A component type with a sprite field whose name says nothing.
    struct Badge : eng::Component {
        eng::Sprite icon;
        std::string label;
    };
    eng::Registry types;
    // The type of the field decides, not its name: "icon" is an eng::Sprite and is checked,
    // "label" is a plain string and is passed over.
    eng::FieldList<Badge>(types.add<Badge>("Badge")).field("icon", &Badge::icon).field("label", &Badge::label);

    const std::string file = "prefabs/Broken.json";
    auto doc = nlohmann::json::parse(readText(fs::path(LOPKIN_TEST_DATA) / "atlas" / file));
    // The file name is passed only to be put into the reports; the document is already parsed.
    auto missing = eng::missingSprites(doc, file, a, types);
    EXPECT_TRUE(mentions(missing, file, "\"carrot-shine\"")) << ::testing::PrintToString(missing);
    EXPECT_TRUE(mentions(missing, "\"button-down\"", "children[1].components[0].pressedSprite"));
    EXPECT_TRUE(mentions(missing, "\"no-such-icon\"", "fields.Badge.icon"));
    EXPECT_TRUE(mentions(missing, "\"no-such-prop\""));
    EXPECT_TRUE(mentions(missing, "\"carrot-spin\"", "frames[2]"));
    EXPECT_FALSE(mentions(missing, "\"carrot\""));       // it exists
    EXPECT_FALSE(mentions(missing, "not a sprite"));     // other strings are not sprites
    // The five reports looked for above are all there may be, so a false alarm fails here even if
    // no line above mentions it.
    EXPECT_EQ(missing.size(), 5u) << ::testing::PrintToString(missing);
}

// The game's own data against the atlas the build made.
TEST(AtlasCheck, EverySpriteTheGameNamesIsInTheAtlas) {
    eng::Atlas a;
    std::string error;
    fs::path index = fs::path(LOPKIN_GEN_DIR) / "atlas" / "atlas.json";
    ASSERT_TRUE(fs::exists(index)) << index << " is missing: build the \"atlas\" target";
    ASSERT_TRUE(a.loadIndexText(readText(index), index.string(), error)) << error;
    EXPECT_TRUE(a.has("Transparent"));

    eng::Registry types;
    // The check knows sprite fields by the registered types, so without this the fields of the
    // game's own components would not be recognised.
    game::registerGame(types);
    std::vector<std::string> problems;
    for (const char* folder : {"prefabs", "scenes", "animators"}) {
        fs::path dir = fs::path(LOPKIN_ASSET_DIR) / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            std::string file = fs::relative(entry.path(), LOPKIN_ASSET_DIR).generic_string();
            // With exceptions off, a broken file gives a discarded document, so it is noted as a
            // problem and the other files are still checked.
            auto doc = nlohmann::json::parse(readText(entry.path()), nullptr, false);
            if (doc.is_discarded()) {
                problems.push_back(file + ": not valid JSON");
                continue;
            }
            for (auto& p : eng::missingSprites(doc, file, a, types)) problems.push_back(p);
        }
    }
    // Each problem becomes a failure of its own, so one run lists every missing sprite.
    for (const auto& p : problems) ADD_FAILURE() << p;
}

}  // namespace

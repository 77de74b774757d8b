// Asset roots, the manifest and the layer table.
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "tests/engine/LoaderFixture.h"

namespace {

using ::testing::HasSubstr;

class LoaderAssets : public test::LoaderTest {
protected:
    // The roots in force are copied into saved_ before they are replaced, so the destructor can
    // put them back for tests that run later in the same process. One root ends in a slash and the
    // other does not, so both spellings are covered.
    LoaderAssets() : saved_(eng::assetRoots()) {
        eng::setAssetRoots({data("roots/first"), data("roots/second/")});
    }
    ~LoaderAssets() override { eng::setAssetRoots(saved_); }

private:
    std::vector<std::string> saved_;
};

TEST_F(LoaderAssets, RootsAreSearchedInOrder) {
    // value_or("") turns an asset that was not found into a failed match with a message, instead
    // of a read of an empty optional.
    EXPECT_THAT(eng::readAsset("both.json").value_or(""), HasSubstr("first"));
    EXPECT_THAT(eng::readAsset("only.json").value_or(""), HasSubstr("second"));
    EXPECT_TRUE(eng::assetExists("only.json"));
    EXPECT_FALSE(eng::readAsset("nothing.json"));
    // Paths never leave the roots.
    EXPECT_FALSE(eng::readAsset("../second/only.json"));
    EXPECT_FALSE(eng::assetExists("/etc/hostname"));
}

TEST_F(LoaderAssets, ManifestFindsLevelsAndRefusesTwoOfOneName) {
    EXPECT_EQ(eng::assetManifest().size(), 4u);
    // The asset only.json exists in the roots but is no level, so the lookup gives an empty path
    // and throws nothing.
    EXPECT_EQ(eng::SceneLoader::findLevel("only"), "");
    std::string message = loadError([] { eng::SceneLoader::findLevel("Deep"); });
    EXPECT_THAT(message, HasSubstr("levels/a/Deep.tmj"));
    EXPECT_THAT(message, HasSubstr("levels/b/Deep.tmj"));
}

TEST_F(LoaderAssets, LayerTableErrors) {
    struct Case {
        const char* text;
        const char* said;
    };
    // The message counts layers from 0: the empty name is the second entry, hence "layer 1".
    const Case cases[] = {
        {R"({"layers": []})", "expects a list of layer names"},
        {R"(["Default", "Ground", "Default"])", "\"Default\" is listed twice"},
        {R"(["Default", ""])", "layer 1: expects a name"},
    };
    for (const Case& c : cases) {
        std::string message = loadError([&] { eng::SceneLoader::parseLayers(c.text, "layers.json"); });
        EXPECT_THAT(message, HasSubstr("layers.json")) << c.text;
        EXPECT_THAT(message, HasSubstr(c.said)) << c.text;
    }
    std::string many = "[";
    // Builds "L0" to "L32", which is 33 names, one over the limit. The closing bracket is added in
    // the call below.
    for (int i = 0; i < 33; ++i) many += (i ? ", \"L" : "\"L") + std::to_string(i) + "\"";
    EXPECT_THAT(loadError([&] { eng::SceneLoader::parseLayers(many + "]", "layers.json"); }), HasSubstr("32 at most"));
    // The game's table names every layer the levels use.
    eng::SceneLoader::loadLayers({data("../../assets/layers.json"), eng::FileOrigin::Disk});
    // Index 0 is a valid layer, so the check is for at least 0 and not for a true value.
    for (const char* name : {"Default", "Ground", "Platform", "Wall", "Enemy", "Boss", "Collectibles", "Player", "Water",
                             "UI", "Ignore Raycast"})
        EXPECT_GE(eng::layers::fromName(name), 0) << name;
}

}  // namespace

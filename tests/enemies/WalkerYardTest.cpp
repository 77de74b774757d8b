// The walkers placed by a scene file from their templates, as a level
// places them: references to markers and children resolve, and each one
// goes about its business.
#include "enemies/Crab1.h"
#include "enemies/Crab2.h"
#include "enemies/Guard.h"
#include "enemies/Hedgehog.h"
#include "enemies/Squirrel.h"
#include <gmock/gmock.h>

#include <fstream>

#include "tests/core/PlayFixture.h"
#include "tests/engine/ScratchDir.h"

namespace {

class WalkerYard : public test::PlayTest {
protected:
    WalkerYard() {
        engine.setScene(eng::SceneLoader::loadFile({std::string(LOPKIN_TEST_DATA) + "/enemies/WalkerYard.json",
                                                    eng::FileOrigin::Disk}));
    }
    eng::Vec3 At(const std::string& name) { return scene().findAny(name)->transform().position(); }
};

TEST_F(WalkerYard, EveryWalkerIsWiredAndOnItsWay) {
    auto* crab = Get<Crab1>(Named("Crab1"));
    EXPECT_EQ(crab->ground.get(), Named("Sand")->transform().child(0)->gameObject());
    EXPECT_TRUE(Get<Hedgehog>(Named("Hedgehog"))->rolCol);
    EXPECT_EQ(Get<Hedgehog>(Named("Hedgehog"))->target.size(), 6u);

    const eng::Vec3 squirrel = At("Squirrel"), hedgehog = At("Hedgehog");
    Seconds(0.5f);
    EXPECT_GT(eng::distance(squirrel, At("Squirrel")), 0.5f);
    EXPECT_GT(eng::distance(hedgehog, At("Hedgehog")), 0.5f);
    // The hero stands in the shell crab's sight line and near the guard.
    EXPECT_EQ(CountNamed("CrabShell"), 1);
    EXPECT_FALSE(Get<Crab2>(Named("Crab2"))->canThrow);
    EXPECT_EQ(CountNamed("Baton"), 1);

    // Within 5 s the jumping crab has jumped and begun to burrow.
    bool burrowed = false;
    for (int i = 0; i < 300 && !burrowed; ++i) {
        frames(1);
        burrowed = !Named("Sand")->transform().child(0)->gameObject()->activeSelf();
    }
    EXPECT_TRUE(burrowed);
    EXPECT_EQ(State(Named("Pumpkin")), "Hop");  // the hero is too far to wake it
}

// A Tiled map that sets waypoints as the level guide says: one string
// property per item.
std::string HedgehogMap(int waypoints) {
    nlohmann::json props = nlohmann::json::array();
    for (int i = 0; i < waypoints; ++i)
        props.push_back({{"name", "target[" + std::to_string(i) + "]"}, {"type", "string"},
                         {"value", std::to_string(i + 1) + ", 1"}});
    nlohmann::json hedgehog = {{"id", 1}, {"name", "Spiky"}, {"type", "Hedgehog"}, {"point", true},
                               {"x", 32}, {"y", 160}, {"width", 0}, {"height", 0}, {"rotation", 0},
                               {"visible", true}, {"properties", props}};
    nlohmann::json map = {
        {"type", "map"}, {"version", "1.8"}, {"orientation", "orthogonal"}, {"renderorder", "right-down"},
        {"infinite", false}, {"width", 10}, {"height", 6}, {"tilewidth", 32}, {"tileheight", 32},
        {"nextlayerid", 2}, {"nextobjectid", 2}, {"tilesets", nlohmann::json::array()},
        {"layers", {{{"id", 1}, {"name", "Enemies"}, {"type", "objectgroup"}, {"draworder", "topdown"},
                     {"opacity", 1}, {"visible", true}, {"x", 0}, {"y", 0}, {"objects", {hedgehog}}}}}};
    return map.dump(1);
}

class HedgehogMaps : public test::PlayTest {};

TEST_F(HedgehogMaps, WaypointsComeFromPropertiesAndFewerThanSixAreRefused) {
    test::ScratchDir dir(false);
    for (int count : {6, 5}) {
        const std::string file = dir.file("hedgehogs" + std::to_string(count) + ".tmj");
        std::ofstream(file) << HedgehogMap(count);
        std::string error;
        try {
            engine.setScene(eng::SceneLoader::load(file));
        } catch (const eng::LoadError& e) {
            error = e.what();
        }
        if (count == 6) {
            ASSERT_EQ(error, "");
            auto* h = Get<Hedgehog>(Named("Spiky"));
            ASSERT_NE(h, nullptr);
            ASSERT_EQ(h->target.size(), 6u);
            EXPECT_TRUE(eng::approxEqual(h->target[2], {3, 1}));
            EXPECT_TRUE(eng::approxEqual(h->transform().position(), {1, 1}));
        } else {
            EXPECT_THAT(error, ::testing::HasSubstr("hedgehogs5.tmj"));
            EXPECT_THAT(error, ::testing::HasSubstr("Hedgehog.target"));
            EXPECT_THAT(error, ::testing::HasSubstr("at least 6 waypoints"));
        }
    }
}

}  // namespace

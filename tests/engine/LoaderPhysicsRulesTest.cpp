// The layer collision table in physics.json.
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "tests/engine/LoaderFixture.h"

namespace {

using ::testing::HasSubstr;

class LayerRules : public test::LoaderTest {
protected:
    // The collision table outlives a test. Since a file replaces the whole table, reading an empty
    // object clears it, and this happens before the base class restores the layer names.
    ~LayerRules() override { eng::SceneLoader::parsePhysicsRules("{}", "physics.json"); }
    static int L(const char* name) { return eng::layers::fromName(name); }
};

TEST_F(LayerRules, NamedPairsIgnoreEachOtherAndTheFileIsTheWholeTable) {
    // This rule is set in code before the file is read; the last check of the group expects it to
    // be gone, as the file does not list it.
    eng::physics2d::ignoreLayerCollision(L("Ground"), L("Player"));
    eng::SceneLoader::parsePhysicsRules(R"({"ignoreLayerCollisions": [["Enemy", "Enemy"], ["Water", "Boss"]]})",
                                        "physics.json");
    EXPECT_TRUE(eng::physics2d::layersIgnoreEachOther(L("Enemy"), L("Enemy")));
    // The file lists Water before Boss and the question is put the other way round: a pair holds
    // in both directions.
    EXPECT_TRUE(eng::physics2d::layersIgnoreEachOther(L("Boss"), L("Water")));
    EXPECT_FALSE(eng::physics2d::layersIgnoreEachOther(L("Enemy"), L("Player")));
    EXPECT_FALSE(eng::physics2d::layersIgnoreEachOther(L("Ground"), L("Player")));

    // The game's own file loads, and a missing file means no rules.
    eng::SceneLoader::loadPhysicsRules({data("../../assets/physics.json"), eng::FileOrigin::Disk});
    EXPECT_TRUE(eng::physics2d::layersIgnoreEachOther(L("Enemy"), L("Enemy")));
    // The rule for Enemy was in force until here, so the check below shows that a missing file
    // clears the table without an error.
    eng::SceneLoader::loadPhysicsRules({data("no-such-physics.json"), eng::FileOrigin::Disk});
    EXPECT_FALSE(eng::physics2d::layersIgnoreEachOther(L("Enemy"), L("Enemy")));
}

TEST_F(LayerRules, ABrokenFileIsNamedAndChangesNothing) {
    // Sets a rule that has to survive every failed read below.
    eng::SceneLoader::parsePhysicsRules(R"({"ignoreLayerCollisions": [["Enemy", "Enemy"]]})", "physics.json");
    struct Case {
        const char* text;
        const char* said;
    };
    // The fifth text has a good pair before the bad one, so pairs must not take effect until the
    // whole list has been checked. Its message says [1] because pairs are counted from 0.
    const Case cases[] = {
        {R"([["Enemy", "Enemy"]])", "expects {"},
        {R"({"ignoreLayerCollision": []})", "unknown key \"ignoreLayerCollision\""},
        {R"({"ignoreLayerCollisions": {"Enemy": "Enemy"}})", "expects a list of layer pairs"},
        {R"({"ignoreLayerCollisions": [["Enemy"]]})", "ignoreLayerCollisions[0]: expects two layer names"},
        {R"({"ignoreLayerCollisions": [["Water", "Boss"], ["Enemy", "Enemmy"]]})",
         "ignoreLayerCollisions[1]: unknown layer \"Enemmy\""},
        {"{", "physics.json"},
    };
    for (const Case& c : cases) {
        std::string message = loadError([&] { eng::SceneLoader::parsePhysicsRules(c.text, "physics.json"); });
        EXPECT_THAT(message, HasSubstr("physics.json")) << c.text;
        EXPECT_THAT(message, HasSubstr(c.said)) << c.text;
        // Checked after each case: the old rule still holds, and the good pair from the fifth text
        // was not applied.
        EXPECT_TRUE(eng::physics2d::layersIgnoreEachOther(L("Enemy"), L("Enemy"))) << c.text;
        EXPECT_FALSE(eng::physics2d::layersIgnoreEachOther(L("Water"), L("Boss"))) << c.text;
    }
}

}  // namespace

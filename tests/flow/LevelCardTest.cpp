// The level card: "LEVEL " and the scene the save record names, loaded 1 s
// later; a record that names nothing playable leads back to the title.
#include "engine/runtime/Engine.h"
#include "flow/LoadScene.h"
#include "tests/flow/FlowFixture.h"

namespace {

class LevelCard : public test::FlowTest {
protected:
    LevelCard() {
        builders["SceneLoader"] = [](eng::Scene& s) {
            eng::GameObject* g = obj(s, "LevelCard");
            g->addComponent<LoadScene>()->levelText = label(s, "LevelText");
        };
        // Stands in for a level whose file cannot be found. The engine has to catch the LoadError
        // and fall back to the title.
        builders["9-9"] = [](eng::Scene&) { throw eng::LoadError("levels/9-9.tmj: no such level"); };
    }
};

TEST_F(LevelCard, ShowsTheSavedLevelAndLoadsItOneSecondLater) {
    struct Case {
        int stage, level;
        const char* text;
        const char* scene;
    } cases[] = {
        {2, 4, "LEVEL 2-4", "2-4"},
        {1, 1, "LEVEL 1-1", "1-1"},
        {5, 12, "LEVEL 5-12", "5-12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Only stage and level matter to the card: 2 and 4 give the text "LEVEL 2-4" and the scene
        // name "2-4".
        writeRecord({0, c.stage, c.level, 1, 0, 0, 3, 0});
        engine.loadSceneNow("SceneLoader");
        // Both values are checked before any frame has run, so the card has to fill them in while
        // the scene loads.
        EXPECT_EQ(component<eng::Text>("LevelText")->text, c.text);
        EXPECT_EQ(component<LoadScene>("LevelCard")->levelToLoad, c.scene);
        // 0.95 s and then 0.1 s more stand either side of the 1 s wait.
        run(0.95);
        EXPECT_EQ(current(), "SceneLoader");
        run(0.1);
        EXPECT_EQ(current(), c.scene);
    }
}

TEST_F(LevelCard, ARecordNamingNoPlayableLevelLeadsBackToTheTitle) {
    // Keeps the expected load error out of the test output and lets the end of the test check its
    // text.
    testing::internal::CaptureStderr();
    writeRecord({0, 9, 9, 1, 0, 0, 3, 0});
    engine.loadSceneNow("SceneLoader");
    run(1.05);
    EXPECT_EQ(current(), "MainScreen");
    // The failed level is listed too, which shows that it was really tried before the title was
    // loaded.
    EXPECT_EQ(loads, (std::vector<std::string>{"SceneLoader", "9-9", "MainScreen"}));

    // With the file gone there is no record at all, and the card must still end at the title.
    std::filesystem::remove(file());
    engine.loadSceneNow("SceneLoader");
    run(1.05);
    EXPECT_EQ(current(), "MainScreen");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(test::contains(err, "no such level")) << err;
}

}  // namespace

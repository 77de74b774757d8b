// A scene change with a fallback: when the scene cannot be built, the
// fallback loads instead of leaving the player where they were.
#include "tests/engine/Fixture.h"

namespace {

class SceneFallback : public test::EngineTest {
protected:
    SceneFallback() {
        // Any name starting with "Broken" fails, so "Broken2" can serve as a fallback that fails
        // too.
        engine.setSceneFactory([](const std::string& name) -> std::unique_ptr<eng::Scene> {
            if (name.starts_with("Broken")) throw eng::LoadError(name + ".json: broken");
            return std::make_unique<eng::Scene>(name);
        });
    }
    std::string after(const std::string& name, const std::string& fallback) {
        // Each call starts again from Card, so a result of "Card" means that neither the scene nor
        // its fallback was loaded.
        engine.setScene(std::make_unique<eng::Scene>("Card"));
        testing::internal::CaptureStderr();
        eng::loadScene(name, fallback);
        // loadScene() only files a request; the change happens while this frame runs, so the error
        // output must be captured around it.
        frames(1);
        messages = testing::internal::GetCapturedStderr();
        return scene().name();
    }
    std::string messages;
};

TEST_F(SceneFallback, LoadsTheFallbackOnlyWhenTheSceneCannotBeBuilt) {
    struct Case {
        const char* scene;
        const char* fallback;
        const char* result;
    } cases[] = {
        {"2-4", "MainScreen", "2-4"},
        {"Broken", "MainScreen", "MainScreen"},
        {"Broken", "", "Card"},
        {"Broken", "Broken2", "Card"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(after(c.scene, c.fallback), c.result) << c.scene << " / " << c.fallback;
        // The first error must be reported even when the fallback then loads well.
        if (std::string(c.scene) == "Broken") {
            EXPECT_NE(messages.find("Broken.json: broken"), std::string::npos);
        }
    }
    // A fallback is for its own request only.
    engine.setScene(std::make_unique<eng::Scene>("Card"));
    // Both requests fall in the same frame. The second replaces the first together with its
    // fallback, so MainScreen must not appear.
    eng::loadScene("Broken", "MainScreen");
    eng::loadScene("Broken");
    testing::internal::CaptureStderr();
    frames(1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(scene().name(), "Card");
}

}  // namespace

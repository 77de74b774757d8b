// The level opening: the entrance stands still, the get-ready sign comes and
// goes, the entrance plays and leaves; the counters follow the game's values.
#include "flow/SceneEntry.h"
#include "flow/VerticalCameraTarget.h"
#include "tests/flow/FlowFixture.h"

namespace {

class LevelOpening : public test::FlowTest {
protected:
    LevelOpening() {
        builders["1-4"] = [](eng::Scene& s) {
            auto* e = obj(s, "Overlay")->addComponent<SceneEntry>();
            e->enterance = obj(s, "Entrance", nullptr, false);
            // The order of these three children matters. The opening holds back the first two
            // animators under the entrance and leaves the third running, so moving Sign up would
            // change which ones stand still.
            animated(s, "Door", e->enterance.get());
            animated(s, "Curtain", e->enterance.get());
            animated(s, "Sign", e->enterance.get());
            e->getReady = obj(s, "GetReady");
            e->carrotText = label(s, "Carrots");
            e->lifeText = label(s, "Lives");
        };
    }
    bool animating(const char* name) { return component<eng::Animator>(name)->enabled(); }
    std::string text(const char* name) { return component<eng::Text>(name)->text; }
};

TEST_F(LevelOpening, TheEntranceWaitsForTheGetReadySignThenPlaysAndLeaves) {
    engine.loadSceneNow("1-4");
    EXPECT_TRUE(shown("Entrance"));
    EXPECT_FALSE(shown("GetReady"));
    EXPECT_FALSE(animating("Door"));
    EXPECT_FALSE(animating("Curtain"));
    EXPECT_TRUE(animating("Sign"));  // only the first two are the entrance's animation
    // The waits add up to 0.45, 0.55, 1.45, 1.55, 1.95 and 2.05 s. Each pair stands either side of
    // one step: the sign comes at 0.5 s, it goes and the animators start at 1.5 s, and the
    // entrance leaves at 2 s.
    run(0.45);
    EXPECT_FALSE(shown("GetReady"));
    run(0.1);
    EXPECT_TRUE(shown("GetReady"));
    EXPECT_FALSE(animating("Door"));
    run(0.9);
    EXPECT_TRUE(shown("GetReady"));
    run(0.1);
    EXPECT_FALSE(shown("GetReady"));
    EXPECT_TRUE(animating("Door"));
    EXPECT_TRUE(animating("Curtain"));
    run(0.4);
    EXPECT_TRUE(shown("Entrance"));
    run(0.1);
    EXPECT_FALSE(shown("Entrance"));
}

TEST_F(LevelOpening, TheCountersFollowTheGameEveryFrame) {
    // The counters are static and this scene has nothing that loads a saved record, so values set
    // before the load are still there for the first frame.
    Controller2D::carrotCount = 29;
    Controller2D::lifeCount = 3;
    engine.loadSceneNow("1-4");
    frames(1);
    EXPECT_EQ(text("Carrots"), "29");
    EXPECT_EQ(text("Lives"), "3");
    Controller2D::carrotCount = 0;  // the thirtieth carrot: a life
    Controller2D::lifeCount = 4;
    frames(1);
    EXPECT_EQ(text("Carrots"), "0");
    EXPECT_EQ(text("Lives"), "4");
}

TEST_F(LevelOpening, AVerticalCameraTargetFollowsUpAndDownOnly) {
    auto* target = scene().createObject("Hero");
    target->transform().setPosition({7, 3, 0});
    auto* follow = spawn<VerticalCameraTarget>("CameraTarget");
    // All three coordinates differ from the target's, so each shows what happens to it: x stays at
    // -2, y takes the target's 3, and z goes from 5 to 0, the target's own z here.
    follow->transform().setPosition({-2, 0, 5});
    follow->target = target;
    frames(1);
    EXPECT_TRUE(eng::approxEqual(follow->transform().position(), eng::Vec3{-2, 3, 0}));
    // The target moves sideways as well as down; only the drop to -4 may reach the follower.
    target->transform().setPosition({9, -4, 0});
    frames(1);
    EXPECT_TRUE(eng::approxEqual(follow->transform().position(), eng::Vec3{-2, -4, 0}));
}

}  // namespace

// The touch controls follow the input, in the game's own level and settings
// screen as the headless runner plays them: out of sight once the keyboard
// or a controller drives the hero, back at the first touch; the menu keys do
// not count, and the settings screen keeps them.
#include <gtest/gtest.h>

#include <string>

#include "controls/TouchOverlay.h"
#include "engine/app/Headless.h"
#include "engine/input/InputScript.h"
#include "engine/loader/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "tests/flow/FlowFixture.h"

namespace {

// What the jump button shows of itself: its opacity times every group's above it.
float drawnAlpha(eng::Scene& scene, const std::string& name) {
    eng::GameObject* g = scene.findAny(name);
    if (!g) return -1;
    float a = g->getComponent<eng::Image>()->color.a;
    for (eng::Transform* t = &g->transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->getComponent<eng::UiGroup>()) a *= group->alpha;
    return a;
}

struct OverlayCase {
    const char* name;
    const char* scene;
    const char* script;
    double seconds;
    float alpha;              // the jump button's, as drawn
    bool keysDroveBefore = false;  // the level before was played with keys
};

class Overlay : public ::testing::TestWithParam<OverlayCase> {
protected:
    test::HeadlessGame game_;
};

TEST_P(Overlay, FollowsTheInput) {
    const OverlayCase& c = GetParam();
    TouchOverlay::keysDrive = c.keysDroveBefore;
    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow(c.scene);
    eng::HeadlessOptions run;
    run.script = eng::InputScript::parse(c.script, std::string(c.name) + ".input");
    run.seconds = c.seconds;
    ASSERT_EQ(eng::runHeadless(engine, run), eng::kExitOk);
    EXPECT_NEAR(drawnAlpha(engine.scene(), "JumpButton"), c.alpha, 1e-4f);
}

// The level's opening is over by 2 s; a fade takes 0.3 s.
INSTANTIATE_TEST_SUITE_P(
    Input, Overlay,
    ::testing::Values(
        OverlayCase{"TouchFirst", "1-1", "", 3, 0.6f},
        OverlayCase{"ArrowKeysHideIt", "1-1", "2.5 press Right", 3.5, 0},
        OverlayCase{"JumpKeyHidesIt", "1-1", "2.5 tap Space", 3.5, 0},
        OverlayCase{"ControllerAHidesIt", "1-1", "2.5 tap PadA", 3.5, 0},
        OverlayCase{"ControllerDpadHidesIt", "1-1", "2.5 press PadRight", 3.5, 0},
        OverlayCase{"ATouchBringsItBack", "1-1",
                    "2.5 press Right\n3 release Right\n3.2 touch JumpButton down\n3.3 touch JumpButton up", 4, 0.6f},
        OverlayCase{"TheOnScreenStickIsATouch", "1-1", "2.5 press Right\n3 joystick 1 0", 4, 0.6f},
        OverlayCase{"MenuKeysDoNot", "1-1", "2.5 tap M\n2.7 tap Escape\n3 tap Escape\n3.2 tap M", 4, 0.6f},
        OverlayCase{"TheNextLevelStartsWithoutIt", "1-1", "", 0.1, 0, true},
        OverlayCase{"SettingsKeepsThem", "Settings", "0.3 press Right\n0.5 tap LeftShift\n0.6 tap F", 1.5, 0.6f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

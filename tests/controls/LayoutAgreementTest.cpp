// What the player sees on the settings screen is what a level shows: the
// same anchored positions land on the same window pixels, at 4:3, 16:9 and
// 21:9, for the default layout and for one dragged into place and saved.
#include <map>

#include "engine/io/Files.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"
#include "tests/controls/SettingsFixture.h"

namespace {

using test::SettingsTest;

struct Screen {
    const char* what;
    int width, height;
};
const Screen kScreens[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2520, 1080}};

const char* kControls[] = {"JumpButton", "SprintButton", "SpinButton", "TornadoButton",
                           "LeftArrow",  "RightArrow",   "DownArrow",  "FlyButton"};

// Which settings page shows each control.
int pageOf(const std::string& control) {
    if (control == "SpinButton") return 2;
    if (control == "TornadoButton") return 3;
    return 1;
}

class LayoutAgreement : public SettingsTest {
protected:
    void useScreen(const Screen& s) { setViewport(s.width, s.height, {0, 0, s.width, s.height}); }

    // A level's overlay: the game's own when there is one, else the controls
    // under a canvas as the overlay holds them. Every control is shown.
    void openLevel() {
        engine.setScene(std::make_unique<eng::Scene>("1-1"));
        eng::GameObject* controls = nullptr;
        if (eng::assetExists("prefabs/LevelOverlay.json")) {
            eng::GameObject* overlay = eng::instantiate(eng::Prefab{"LevelOverlay"}, {});
            ASSERT_TRUE(overlay);
            controls = scene().findAny("TouchControls");
        } else {
            controls = touchControls();
        }
        ASSERT_TRUE(controls);
        controls->getComponent<ControllerManager>()->setEnabled(false);
        for (const char* c : kControls) scene().findAny(c)->setActive(true);
        frames(1);
    }

    // The fly button's slot takes the layout once the duck's FlyButton
    // behaviour sits on it; until then it stays where the template put it.
    bool placesItself(const std::string& control) {
        if (control != "FlyButton") return true;
        for (auto& c : scene().findAny(control)->components())
            if (c->typeName() == "FlyButton") return true;
        return false;
    }

    // Canvas units, the object's own scale and its parents' in.
    eng::Bounds rectOf(const std::string& name) {
        eng::UiNode n;
        eng::GameObject* g = scene().findAny(name);
        EXPECT_TRUE(g && eng::UiLayout::place(*g, eng::viewport(), n)) << name;
        return n.rect;
    }

    std::map<std::string, eng::Vec2> centres() {
        std::map<std::string, eng::Vec2> out;
        for (const char* c : kControls) out[c] = centreOf(c);
        return out;
    }
};

TEST_F(LayoutAgreement, DefaultLayoutLooksTheSameInSettingsAndInALevel) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.what);
        useScreen(s);
        open();
        std::map<std::string, eng::Vec2> settings;
        for (int page = 1; page <= 3; ++page) {
            for (const char* c : kControls)
                if (pageOf(c) == page) settings[c] = centreOf(c);
            buttonPositions().PageUp();
            frames(1);
        }
        openLevel();
        auto level = centres();
        for (const char* c : kControls) {
            EXPECT_NEAR(level[c].x, settings[c].x, 0.01f) << c;
            EXPECT_NEAR(level[c].y, settings[c].y, 0.01f) << c;
            // And on screen.
            EXPECT_GT(level[c].x, 0) << c;
            EXPECT_LT(level[c].x, s.width) << c;
            EXPECT_LT(level[c].y, s.height) << c;
        }
    }
}

TEST_F(LayoutAgreement, AControlDraggedAndSavedSitsUnderThatFingerInALevelAtTheSavedOpacity) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.what);
        eng::Preferences::deleteAll();
        useScreen(s);
        open();
        // Eight spots in a row along the top, clear of every control's
        // default spot, so that no drag picks up a control moved before.
        std::map<std::string, eng::Vec2> target;
        for (int i = 0; i < 8; ++i) {
            float fx = 0.08f + 0.12f * static_cast<float>(i);
            float fy = i % 2 ? 0.1f : 0.18f;  // window pixels count from the top
            target[kControls[i]] = {fx * static_cast<float>(s.width), fy * static_cast<float>(s.height)};
        }
        for (int page = 1; page <= 3; ++page) {
            for (const char* c : kControls)
                if (pageOf(c) == page) dragTo(c, target[c]);
            tap("PageButtonRight");
        }
        buttonPrefs().slider->setValue(0.8f);
        tap("SaveButton");
        ASSERT_EQ(eng::Preferences::getInt("defaultNo"), 1);

        openLevel();
        auto level = centres();
        for (const char* c : kControls) {
            if (!placesItself(c)) continue;
            EXPECT_NEAR(level[c].x, target[c].x, 0.01f) << c;
            EXPECT_NEAR(level[c].y, target[c].y, 0.01f) << c;
            EXPECT_FLOAT_EQ(scene().findAny(c)->getComponent<eng::Image>()->color.a, 0.8f) << c;
        }
    }
}

}  // namespace

namespace {

// On a screen wider than the game's widest picture the sides are bars; a
// control dragged into one stops at the picture's edge.
TEST_F(LayoutAgreement, AControlDraggedIntoALetterboxBarStopsAtThePicturesEdge) {
    setViewport(3000, 1000, {250, 0, 2500, 1000});
    open();
    dragTo("JumpButton", {2900, 500});
    EXPECT_NEAR(centreOf("JumpButton").x, 2750, 0.01f);
    EXPECT_NEAR(centreOf("JumpButton").y, 500, 0.01f);
    dragTo("LeftArrow", {10, 1200});  // below the window, too
    EXPECT_NEAR(centreOf("LeftArrow").x, 250, 0.01f);
    EXPECT_NEAR(centreOf("LeftArrow").y, 1000, 0.01f);
}

}  // namespace

namespace {

// The size saved on the settings screen: every control of a level drawn at
// it, the joystick and the fixed up arrow too, and a finger that lands in
// the grown part of a button presses it.
TEST_F(LayoutAgreement, TheSavedSizeSizesEveryControlOfALevelAndItsHitArea) {
    useScreen(kScreens[1]);
    open();
    buttonPrefs().sizeSlider->setValue(1.5f);
    tap("SaveButton");
    ASSERT_FLOAT_EQ(eng::Preferences::getFloat("controlSize"), 1.5f);
    std::map<std::string, float> widths;
    for (const char* c : kControls)
        if (pageOf(c) == 1) widths[c] = rectOf(c).size().x;

    openLevel();
    for (const char* c : {"JumpButton", "SprintButton", "LeftArrow", "RightArrow", "DownArrow", "UpArrow", "Joystick"})
        EXPECT_FLOAT_EQ(scene().findAny(c)->transform().localScale().x, 1.5f) << c;
    for (auto& [c, w] : widths) {
        if (!placesItself(c)) continue;
        EXPECT_NEAR(rectOf(c).size().x, w, 0.01f) << c;
    }

    // Beside the drawn size of 1, inside the grown one.
    eng::GameObject* jump = scene().findAny("JumpButton");
    const eng::Bounds grown = rectOf("JumpButton");
    const float pad = jump->getComponent<eng::Image>()->hitPadding;
    const float beside = grown.size().x / 1.5f * 0.5f + pad * 2;
    ASSERT_LT(beside, grown.size().x * 0.5f);
    eng::Vec2 point{grown.center().x - beside, grown.center().y};
    eng::UiNode node;
    ASSERT_TRUE(eng::UiLayout::place(*jump, eng::viewport(), node));
    const eng::Vec2 screen = eng::UiLayout::canvasToScreen(*node.canvas, eng::viewport(), point);
    EXPECT_EQ(eng::UiEventSystem::controlAt(scene(), screen), jump);
}

}  // namespace

// Where the level's controls sit: the default layout on a first start, the
// player's stored layout once "defaultNo" is set, and the opacity.
#include <cmath>

#include "core/ControlLayout.h"
#include "engine/render/Viewport.h"
#include "engine/ui/UiLayout.h"
#include "tests/controls/ControlsFixture.h"

namespace {

using test::ControlsTest;

struct Spot {
    const char* object;
    const char* keyX;
    const char* keyY;
    eng::Vec2 defaultPosition;
};

// The controls the player can move, with their keys and default spots.
const Spot kSpots[] = {
    {"JumpButton", "jumpPosX", "jumpPosY", {-160, 49.6001f}},
    {"SprintButton", "sprintPosX", "sprintPosY", {-55.7998f, 149.7f}},
    {"SpinButton", "spinPosX", "spinPosY", {-55.7998f, 149.7f}},
    {"TornadoButton", "tornadoPosX", "tornadoPosY", {-55.7998f, 149.7f}},
    {"LeftArrow", "leftDirPosX", "leftDirPosY", {-47.5f, -39.4f}},
    {"RightArrow", "rightDirPosX", "rightDirPosY", {53.3f, -39.4f}},
    {"DownArrow", "downDirPosX", "downDirPosY", {597.9001f, 11.1f}},
};

// Spin and tornado start hidden; they take their place when first shown.
void showAll(eng::GameObject* controls) {
    for (const char* name : {"SpinButton", "TornadoButton"})
        controls->transform().find(name)->gameObject()->setActive(true);
}

TEST_F(ControlsTest, FirstStartPutsEveryControlAtItsDefaultSpotAtSixtyPercent) {
    // Stored keys without "defaultNo" are not a layout.
    eng::Preferences::setFloat("jumpPosX", 10);
    eng::Preferences::setFloat("sliderValue", 1);
    eng::GameObject* controls = touchControls();
    on<eng::Image>("SpinButton")->color = {0.2f, 0.4f, 0.8f, 1};  // not shown yet
    showAll(controls);
    frames(1);
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(s.object);
        EXPECT_EQ(anchored(s.object), s.defaultPosition);
        EXPECT_FLOAT_EQ(on<eng::Image>(s.object)->color.a, 0.6f);
    }
    EXPECT_EQ(on<eng::Image>("SpinButton")->color, (eng::Color{0.2f, 0.4f, 0.8f, 0.6f}));
    EXPECT_FLOAT_EQ(on<eng::Image>("UpArrow")->color.a, 0.6f);
}

TEST_F(ControlsTest, StoredLayoutIsUsedOnceDefaultNoIsSet) {
    float n = 0;
    // Near each default, so on the screen whatever the control's anchor.
    for (const Spot& s : kSpots) {
        eng::Preferences::setFloat(s.keyX, s.defaultPosition.x + 2 + n);
        eng::Preferences::setFloat(s.keyY, s.defaultPosition.y + 20 + n);
        n += 10;
    }
    eng::Preferences::setFloat("sliderValue", 0.35f);
    storeLayout(1);
    eng::GameObject* controls = touchControls();
    eng::Vec2 up = anchored("UpArrow");
    showAll(controls);
    frames(1);
    n = 0;
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(s.object);
        EXPECT_EQ(anchored(s.object), (eng::Vec2{s.defaultPosition.x + 2 + n, s.defaultPosition.y + 20 + n}));
        EXPECT_FLOAT_EQ(on<eng::Image>(s.object)->color.a, 0.35f);
        n += 10;
    }
    // The up arrow has no keys: it keeps its place but takes the opacity.
    EXPECT_EQ(anchored("UpArrow"), up);
    EXPECT_FLOAT_EQ(on<eng::Image>("UpArrow")->color.a, 0.35f);
}

TEST_F(ControlsTest, AnyNonZeroDefaultNoMeansStored) {
    eng::Preferences::setFloat("jumpPosX", -150);
    eng::Preferences::setFloat("jumpPosY", 60);
    eng::Preferences::setFloat("sliderValue", 0.5f);
    storeLayout(-3);
    touchControls();
    frames(1);
    EXPECT_EQ(anchored("JumpButton"), (eng::Vec2{-150, 60}));
    EXPECT_FLOAT_EQ(on<eng::Image>("JumpButton")->color.a, 0.5f);
}

// The preferences file is the player's to edit: a layout that would leave a
// level without usable controls is not used as it stands.
TEST_F(ControlsTest, AnUnusableStoredLayoutStillGivesUsableControls) {
    struct Case {
        const char* name;
        float position;    // every stored coordinate; NaN: none stored
        float opacity;     // stored; NaN: none stored
        float wantOpacity;
    } cases[] = {
        {"NothingButDefaultNo", NAN, NAN, 0.6f},
        {"FarOffToOneSide", 1e30f, 5, 1},
        {"FarOffToTheOther", -1e30f, -2, 0.2f},
        {"JustOffTheScreen", 1500, 0, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Preferences::deleteAll();
        storeLayout(1);
        for (const Spot& s : kSpots) {
            if (std::isnan(c.position)) continue;
            eng::Preferences::setFloat(s.keyX, c.position);
            eng::Preferences::setFloat(s.keyY, c.position);
        }
        if (!std::isnan(c.opacity)) eng::Preferences::setFloat("sliderValue", c.opacity);
        scene().clear();
        eng::GameObject* controls = touchControls();
        showAll(controls);
        frames(1);
        const eng::Viewport& view = eng::viewport();
        for (const Spot& s : kSpots) {
            SCOPED_TRACE(s.object);
            if (std::isnan(c.position)) {
                EXPECT_EQ(anchored(s.object), s.defaultPosition);
            }
            eng::GameObject* g = named(s.object);
            eng::UiNode node;
            ASSERT_TRUE(eng::UiLayout::place(*g, view, node));
            const eng::Vec2 pivot = eng::UiLayout::canvasToScreen(*eng::UiLayout::canvasOf(*g), view, node.origin);
            EXPECT_GE(pivot.x, view.x - 0.5f);
            EXPECT_LE(pivot.x, view.x + view.width + 0.5f);
            EXPECT_GE(pivot.y, view.y - 0.5f);
            EXPECT_LE(pivot.y, view.y + view.height + 0.5f);
            EXPECT_FLOAT_EQ(on<eng::Image>(s.object)->color.a, c.wantOpacity);
        }
    }
}

// The helper every control uses, the duck's fly button among them.
TEST_F(ControlsTest, PlaceControlReadsTheSpotOfItsKeys) {
    eng::GameObject* controls = touchControls();
    eng::GameObject* fly = controls->transform().find("FlyButton")->gameObject();
    core::placeControl(*fly, core::spot::kFly);
    EXPECT_EQ(anchored("FlyButton"), (eng::Vec2{-261.7f, 49.6001f}));
    eng::Preferences::setFloat("flyPosX", -300);
    eng::Preferences::setFloat("flyPosY", 80);
    eng::Preferences::setFloat("sliderValue", 0.9f);
    storeLayout(1);
    core::placeControl(*fly, core::spot::kFly);
    EXPECT_EQ(anchored("FlyButton"), (eng::Vec2{-300, 80}));
    EXPECT_FLOAT_EQ(on<eng::Image>("FlyButton")->color.a, 0.9f);
}

}  // namespace

// Anchored rectangles at several screen shapes, and fingers through the
// letterboxed viewport.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/UiFixture.h"

namespace {

using eng::Vec2;
using test::Place;

// Checks the arithmetic from anchors, pivots and scale to rectangles in canvas units, and from
// window pixels to canvas points and back. Tests set a viewport, place elements and compare
// rectOf() through expectRect(), which takes left, bottom, right and top and allows a thousandth
// of a unit. Canvas y points up and window y points down, so conversions between them flip y.
// Layout follows the current viewport, so the same objects can be measured again after each
// setViewport() without being rebuilt.
void expectRect(const eng::Bounds& r, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(r.min.x, x0, 1e-3f);
    EXPECT_NEAR(r.min.y, y0, 1e-3f);
    EXPECT_NEAR(r.max.x, x1, 1e-3f);
    EXPECT_NEAR(r.max.y, y1, 1e-3f);
}

struct Screen {
    const char* name;
    int width, height;  // window pixels, viewport filling the window
    float canvasWidth;  // reference 1920x1080 matching height
};

// With height matched, canvas width is width * 1080 / height. 1024 * 1080 / 768 is 1440, so a
// small window gives the same canvas as a large one of its shape.
const Screen kScreens[] = {
    {"4:3", 1440, 1080, 1440},
    {"16:9", 1920, 1080, 1920},
    {"21:9", 2520, 1080, 2520},
    {"4:3 small", 1024, 768, 1440},
    {"21:9 small", 1680, 720, 2520},
};

class UiLayoutAt : public test::UiTest {};

TEST_F(UiLayoutAt, AnchoredRectanglesAtThreeShapes) {
    makeCanvas();
    auto* root = canvas_->gameObject();
    // Corner control: anchored bottom-right, centre offset from the corner.
    auto* jump = element("Jump", root, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-160, 49.6f}, {100, 100}});
    // Bar stretched along the top with a 20-unit margin each side.
    auto* bar = element("Bar", root, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 100}});
    // Corner badge of a panel scaled twice.
    auto* panel = element("Panel", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
    // Scale works about the pivot, here the centre, so 400 by 200 becomes 800 by 400 and spans y
    // 340 to 740.
    panel->transform().setLocalScale({2, 2, 1});
    // The parent's scale applies here too: 50 units become 100, held to the panel's top right
    // corner.
    auto* badge = element("Badge", panel, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});

    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        setViewport(s.width, s.height, {0, 0, s.width, s.height});
        const float w = s.canvasWidth, h = 1080;
        Vec2 size = eng::UiLayout::canvasSize(*canvas_, eng::viewport());
        EXPECT_NEAR(size.x, w, 1e-2f);
        EXPECT_NEAR(size.y, h, 1e-2f);
        expectRect(rectOf(jump), w - 210, -0.4f, w - 110, 99.6f);
        expectRect(rectOf(bar), 20, h - 100, w - 20, h);
        expectRect(rectOf(panel), w / 2 - 400, 340, w / 2 + 400, 740);
        expectRect(rectOf(badge), w / 2 + 300, 640, w / 2 + 400, 740);

        // The same spot in window pixels, as the runner's touches use it.
        float x = 0, y = 0;
        ASSERT_TRUE(eng::uiScreenCentre("Jump", x, y));
        float px = static_cast<float>(s.height) / 1080;  // pixels per canvas unit
        // At 1024x768 a unit is 0.711 pixels, so Jump's centre is at x 1280 * 0.711 = 910 and y
        // 768 - 35 = 733 from the top.
        EXPECT_NEAR(x, (w - 160) * px, 1e-2f);
        EXPECT_NEAR(y, s.height - 49.6f * px, 1e-2f);
    }
}

TEST_F(UiLayoutAt, MatchingWidthKeepsTheReferenceWidth) {
    makeCanvas()->matchWidthOrHeight = 0;
    setViewport(2520, 1080, {0, 0, 2520, 1080});
    Vec2 size = eng::UiLayout::canvasSize(*canvas_, eng::viewport());
    EXPECT_NEAR(size.x, 1920, 1e-2f);
    // The scale is 2520 / 1920 = 1.3125, which leaves 1080 / 1.3125 = 823 units of height.
    EXPECT_NEAR(size.y, 1080 * 1920.0f / 2520, 1e-2f);
    canvas_->matchWidthOrHeight = 0.5f;  // halfway, in powers
    // Width scale 1.3125 and height scale 1 are mixed by powers: the square root is 1.146, where a
    // plain average would give 1.156.
    EXPECT_NEAR(eng::UiLayout::scaleFactor(*canvas_, eng::viewport()), std::sqrt(2520.0f / 1920), 1e-4f);
}

TEST_F(UiLayoutAt, ObjectWithoutRectangleCoversItsParent) {
    makeCanvas();
    auto* panel = element("Panel", canvas_->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {300, 40}});
    auto* group = scene().createObject("Group", &panel->transform());
    scene().activate(group);
    expectRect(rectOf(group), 10, 20, 310, 60);
}

TEST_F(UiLayoutAt, AnchoredPositionUnderAFingerFollowsIt) {
    makeCanvas();
    setViewport(1440, 1080, {0, 0, 1440, 1080});
    auto* panel = element("Panel", canvas_->gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}});
    auto* jump = element("Jump", panel, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-160, 49.6f}, {100, 100}});
    Vec2 anchored;
    // The panel spans x 50 to 1390 and y 50 to 1030, so Jump's anchor is (1390, 50). The finger is
    // at canvas (1000, 380), which makes the answer (-390, 330).
    ASSERT_TRUE(eng::UiLayout::anchoredPositionAt(*jump, eng::viewport(), {1000, 700}, anchored));
    jump->getComponent<eng::RectTransform>()->anchoredPosition = anchored;
    float x = 0, y = 0;
    ASSERT_TRUE(eng::uiScreenCentre("Jump", x, y));
    EXPECT_NEAR(x, 1000, 1e-3f);
    EXPECT_NEAR(y, 700, 1e-3f);
}

// --- letterboxing ---------------------------------------------------------------

struct Letterbox {
    const char* name;
    int windowW, windowH;
    test::ViewRect view;
    Vec2 window;  // a finger, window pixels
    Vec2 canvas;  // where it lands, canvas units
};

// In the third row the scale is 720 / 1080 = 2/3. The finger is 100 pixels from the picture's left
// and 152 + 720 - 772 = 100 above its bottom, so both are 150 units. The last row stays at -140
// instead of being clamped to the edge.
const Letterbox kBoxes[] = {
    {"bars left and right", 1920, 1080, {240, 0, 1440, 1080}, {340, 980}, {100, 100}},
    {"bars top and bottom", 1920, 1440, {0, 180, 1920, 1080}, {100, 1160}, {100, 100}},
    {"small window, bars top and bottom", 1280, 1024, {0, 152, 1280, 720}, {100, 772}, {150, 150}},
    {"finger in the left bar", 1920, 1080, {240, 0, 1440, 1080}, {100, 540}, {-140, 540}},
};

TEST_F(UiLayoutAt, FingersMapThroughTheLetterbox) {
    makeCanvas();
    for (const Letterbox& b : kBoxes) {
        SCOPED_TRACE(b.name);
        setViewport(b.windowW, b.windowH, b.view);
        Vec2 c = eng::UiLayout::screenToCanvas(*canvas_, eng::viewport(), b.window);
        EXPECT_NEAR(c.x, b.canvas.x, 1e-3f);
        EXPECT_NEAR(c.y, b.canvas.y, 1e-3f);
        Vec2 back = eng::UiLayout::canvasToScreen(*canvas_, eng::viewport(), c);
        EXPECT_NEAR(back.x, b.window.x, 1e-3f);
        EXPECT_NEAR(back.y, b.window.y, 1e-3f);
    }
}

TEST_F(UiLayoutAt, TouchInTheBarPressesNothingAtTheCanvasEdge) {
    makeCanvas();
    setViewport(1920, 1080, {240, 0, 1440, 1080});
    // Flush with the canvas's left edge.
    control("Left", canvas_->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {0, 440}, {200, 200}});
    // Window x 200 is canvas x -40. Clamped to 0 it would land on Left, whose y range 440 to 640
    // holds 540.
    eng::pointers().push({eng::PointerEvent::Type::Down, 1, 200, 540});  // in the bar
    eng::pointers().push({eng::PointerEvent::Type::Up, 1, 200, 540});
    frames(1);
    EXPECT_TRUE(test::Recorder::log.empty());
    eng::pointers().push({eng::PointerEvent::Type::Down, 2, 340, 540});  // 100 units into the canvas
    frames(1);
    EXPECT_EQ(test::Recorder::log, (std::vector<std::string>{"Left.enter", "Left.down"}));
}

TEST_F(UiLayoutAt, ScreenCentreNeedsAnActiveUiObject) {
    makeCanvas();
    auto* hidden = element("Hidden", canvas_->gameObject(), {});
    hidden->setActive(false);
    scene().createObject("World");
    float x = 0, y = 0;
    // Three ways to fail: an inactive object, one outside the canvas, and a name no object has.
    EXPECT_FALSE(eng::uiScreenCentre("Hidden", x, y));
    EXPECT_FALSE(eng::uiScreenCentre("World", x, y));
    EXPECT_FALSE(eng::uiScreenCentre("Nobody", x, y));
}

}  // namespace

// Drawing canvases onto a software renderer: where things land, in which
// order, and the label picture cache.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiNavigation.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTextCache.h"
#include "tests/engine/UiFixture.h"

namespace {

using test::Place;

// Draws small canvases through an SDL software renderer into a surface in memory, then reads
// single pixels back to see what landed where. Each test places elements on a canvas, calls draw()
// and compares colours; at() takes canvas points, pixel() takes raw picture points, bars included.
// Touches and keys need a frame to run before the next draw() can show their effect. One label
// test also compares the picture cache's counters between draws.
constexpr int kW = 400, kH = 300;

// A 400x300 picture with a 320x180 viewport letterboxed at (40, 60); the
// canvas reference is 320x180, so one canvas unit is one pixel.
class UiDraw : public test::UiTest {
protected:
    // The surface has to exist first, as the renderer draws straight into its memory. The viewport
    // leaves bars of 40 pixels at the sides and 60 above and below.
    UiDraw() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        setViewport(kW, kH, {40, 60, 320, 180});
        makeCanvas("Canvas", {320, 180});
    }
    // UI resources go while the renderer still exists, because destroying an SDL renderer also
    // frees its textures. The surface it draws into goes last.
    ~UiDraw() override {
        eng::releaseUiResources();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Clearing to black makes 0x000000 mean that nothing was drawn there. SDL may batch draw
    // calls, so pixels are read only after the present has flushed them.
    void draw() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        eng::drawUi(scene(), renderer, eng::viewport());
        SDL_RenderPresent(renderer);
    }
    // Colour at a canvas point (canvas y up), as 0xRRGGBB.
    uint32_t at(int cx, int cy) { return pixel(40 + cx, 60 + 180 - 1 - cy); }
    // pitch is the row length in bytes, so the row is found with a byte pointer before it is read
    // as 32-bit pixels. The mask drops alpha. at(10, 10) reads pixel(50, 229).
    uint32_t pixel(int x, int y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<uint32_t*>(row)[x] & 0xFFFFFF;
    }
    eng::GameObject* panel(const std::string& name, eng::GameObject* parent, eng::Color c, const Place& p) {
        auto* g = element(name, parent, p);
        g->getComponent<eng::Image>()->color = c;
        return g;
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

const eng::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
const Place kLeftHalf{{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

TEST_F(UiDraw, MissingSpriteDrawsItsColourInItsRectangleOnly) {
    auto* g = panel("Panel", canvas_->gameObject(), kRed, kLeftHalf);
    g->getComponent<eng::Image>()->sprite.name = "NotInTheAtlas";
    draw();
    EXPECT_EQ(at(10, 10), 0xFF0000u);
    EXPECT_EQ(at(159, 179), 0xFF0000u);
    EXPECT_EQ(at(161, 90), 0x000000u);
}

TEST_F(UiDraw, NothingSpillsIntoTheBars) {
    // Size is added to the stretched span, 320 + 200 by 180 + 200, so x runs from -100 to 420 and
    // y from -100 to 280. Unclipped, that would cover the bars.
    panel("Huge", canvas_->gameObject(), kRed, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
    draw();
    EXPECT_EQ(pixel(20, 150), 0x000000u);  // left bar
    EXPECT_EQ(pixel(200, 30), 0x000000u);  // top bar
    EXPECT_EQ(pixel(200, 150), 0xFF0000u);
}

TEST_F(UiDraw, ChildrenOverParentsAndLaterSiblingsOverEarlier) {
    auto* back = panel("Back", canvas_->gameObject(), kRed, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    panel("Child", back, kGreen, kLeftHalf);
    panel("Sibling", canvas_->gameObject(), kBlue, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 40}});
    draw();
    // All three overlap here, only Back and Child at (100, 100), and Back alone at (300, 100).
    EXPECT_EQ(at(20, 20), 0x0000FFu);
    EXPECT_EQ(at(100, 100), 0x00FF00u);
    EXPECT_EQ(at(300, 100), 0xFF0000u);
}

TEST_F(UiDraw, HigherSortingOrderDrawsOnTop) {
    // Built by hand because makeCanvas() would repoint canvas_, which Under still needs for the
    // first canvas.
    auto* top = scene().createObject("Top");
    top->addComponent<eng::Canvas>()->referenceResolution = {320, 180};
    top->getComponent<eng::Canvas>()->sortingOrder = 1;
    scene().activate(top);
    panel("Over", top, kGreen, kLeftHalf);
    panel("Under", canvas_->gameObject(), kRed, kLeftHalf);  // made later, lower order
    draw();
    EXPECT_EQ(at(50, 50), 0x00FF00u);
}

TEST_F(UiDraw, FillAmountShowsTheLeftShare) {
    auto* g = panel("Bar", canvas_->gameObject(), kRed, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    g->getComponent<eng::Image>()->fillAmount = 0.25f;
    draw();
    // A quarter of 320 is 80, so 70 is filled and 90 is empty.
    EXPECT_EQ(at(70, 90), 0xFF0000u);
    EXPECT_EQ(at(90, 90), 0x000000u);
}

TEST_F(UiDraw, TransparentDrawsNothingAndPressedButtonIsTinted) {
    auto* clear = panel("Clear", canvas_->gameObject(), kRed, kLeftHalf);
    clear->getComponent<eng::Image>()->sprite.name = "Transparent";
    auto* b = panel("Button", canvas_->gameObject(), eng::Color::white(), {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    b->addComponent<eng::Button>()->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    draw();
    EXPECT_EQ(at(50, 50), 0x000000u);
    EXPECT_EQ(at(250, 50), 0xFFFFFFu);
    down(1, {250, 50});
    draw();
    // White times 0.5 is 127.5 of 255, which rounds to 0x80.
    EXPECT_EQ(at(250, 50), 0x808080u);
}

TEST_F(UiDraw, AGroupFadesEverythingUnderItAndStillTakesTouches) {
    auto* group = panel("Group", canvas_->gameObject(), kRed, kLeftHalf);
    auto* child = control("Child", group, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 40}});
    child->getComponent<eng::Image>()->color = kGreen;
    auto* fade = group->addComponent<eng::UiGroup>();
    fade->alpha = 0.5f;
    draw();
    EXPECT_EQ(at(100, 100), 0x800000u);
    // Shift binds tighter than &, so this picks the green byte alone; red left under the child
    // does not matter.
    EXPECT_EQ(at(20, 20) >> 8 & 0xFF, 0x80u);  // half green over half red
    fade->alpha = 0;
    draw();
    EXPECT_EQ(at(100, 100), 0x000000u);
    EXPECT_EQ(at(20, 20), 0x000000u);
    down(1, {20, 20});
    // Alpha 0 hides the child but does not take it out of touch routing. The group has no
    // Recorder, so only the child can log.
    EXPECT_EQ(test::Recorder::log, (std::vector<std::string>{"Child.enter", "Child.down"}));
}

TEST_F(UiDraw, TheHighlightFramesTheControlTheKeysWouldPress) {
    auto* b = panel("Button", canvas_->gameObject(), kBlue, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 40}});
    b->addComponent<eng::Button>()->onClick = [] {};
    draw();
    // The button spans x 130 to 190, so this point lies 12 units right of its edge, where only a
    // highlight could draw.
    EXPECT_EQ(at(160 + 30 + 12, 90), 0x000000u);
    eng::input().beginFrame();
    eng::input().setKey(eng::Key::Down, true);
    frames(1);
    eng::input().setKey(eng::Key::Down, false);
    ASSERT_EQ(eng::uiNavigation().highlighted(), b);
    draw();
    EXPECT_EQ(at(160, 90), 0x0000FFu);            // the button itself
    EXPECT_NE(at(160 + 30 + 12, 90), 0x000000u);  // a frame beside it
    EXPECT_EQ(at(160 + 30 + 40, 90), 0x000000u);  // and nothing further out
    eng::input().beginFrame();
    down(1, {10, 10});  // a touch hides it
    draw();
    EXPECT_EQ(at(160 + 30 + 12, 90), 0x000000u);
}

TEST_F(UiDraw, LabelIsDrawnInItsRectangleAndItsPictureCached) {
    auto* g = element("Label", canvas_->gameObject(), kLeftHalf, false);
    auto* label = g->addComponent<eng::Text>();
    label->text = "LEVEL 1-3";
    label->fontSize = 24;
    draw();
    long renders = eng::uiTextCache().renders();
    int lit = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (at(x, y) != 0) {
                ++lit;
                EXPECT_LT(x, 160) << "outside the label's rectangle";
            }
    EXPECT_GT(lit, 50);

    label->color = {1, 1, 0, 1};  // colour alone renders nothing new
    draw();
    EXPECT_EQ(eng::uiTextCache().renders(), renders);
    label->text = "LEVEL 1-4";
    draw();
    EXPECT_EQ(eng::uiTextCache().renders(), renders + 1);

    eng::destroy(g);
    // Destruction gets a frame to take effect, and after one more draw the pictures of both texts
    // must be gone.
    frames(1);
    draw();
    EXPECT_EQ(eng::uiTextCache().size(), 0u);
}

TEST_F(UiDraw, LabelAlignmentPlacesTheText) {
    auto* g = element("Label", canvas_->gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, false);
    auto* label = g->addComponent<eng::Text>();
    label->text = "OK";
    label->fontSize = 20;
    label->alignment = "UpperLeft";
    draw();
    // Looks for any lit pixel in a box whose upper bounds are exclusive. y points up, so the upper
    // left corner is y 140 to 180.
    auto litIn = [this](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (at(x, y) != 0) return true;
        return false;
    };
    EXPECT_TRUE(litIn(0, 140, 60, 180));
    EXPECT_FALSE(litIn(160, 0, 320, 180));
    label->alignment = "LowerRight";
    draw();
    EXPECT_TRUE(litIn(260, 0, 320, 40));
    EXPECT_FALSE(litIn(0, 90, 160, 180));
}

TEST_F(UiDraw, MissingFontDrawsNoLabel) {
    auto* g = element("Label", canvas_->gameObject(), kLeftHalf, false);
    auto* label = g->addComponent<eng::Text>();
    label->text = "x";
    label->font = "NoSuchFont";
    // Capture spans two draws, to show that the second one does not repeat the message.
    testing::internal::CaptureStderr();
    draw();
    draw();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("NoSuchFont"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;
    EXPECT_EQ(at(80, 90), 0x000000u);
}

}  // namespace

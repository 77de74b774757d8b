// Headless pictures of small scenes: where sprites land, their order,
// masks, flips, tiling, tilemaps, parallax and letterboxing.
#include <algorithm>
#include <cstdlib>

#include "engine/app/Platform.h"
#include "engine/base/Time.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"

#include "engine/render/Tilemap.h"
#include "tests/engine/RenderFixture.h"

namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kYellow;
using test::sky;

// Colours equal within a small rounding from filtering and blending.
::testing::AssertionResult near(Uint32 got, Uint32 want, int tolerance = 8) {
    // Compares red, green and blue one by one and stops at the first that is too far off. Alpha
    // plays no part.
    for (int shift : {16, 8, 0}) {
        int a = static_cast<int>((got >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "got #%06X, want #%06X", got, want);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

// Adds nothing to the fixture but a suite name, which keeps these headless tests apart from the
// GPU ones.
class Render : public test::RenderTest {};

TEST_F(Render, SpriteShowsItsColourWhereItStands) {
    sprite("Hero", "red", {2, 1});
    shoot();
    EXPECT_TRUE(near(at({2, 1}), kRed));
    // The square reaches half a unit from its centre, to (2.5, 1.5), so this point lies just
    // inside the corner and (2.7, 1) just outside.
    EXPECT_TRUE(near(at({2.4f, 1.4f}), kRed));
    EXPECT_TRUE(near(at({2.7f, 1}), sky()));
    EXPECT_TRUE(near(at({0, 0}), sky()));
}

// The sprites reach far beyond the view, so they must be cut to it without moving what remains
// visible. For the tall one that means the line between green and yellow stays at x = 0.
TEST_F(Render, SpritesFarPastTheEdgesStillFillThePicture) {
    auto* tall = sprite("Tall", "halves", {0, 0});
    tall->drawSize = {2, 40};
    auto* wide = sprite("Wide", "blue", {0, -3}, 1);
    wide->drawSize = {60, 1};
    auto* tilted = sprite("Tilted", "red", {0, 3}, 2);
    tilted->drawSize = {60, 1};
    tilted->transform().setLocalRotation(3);
    shoot();
    // These heights keep clear of the two bars that cross the tall sprite near y = -3 and y = 3.
    for (float y : {4.8f, 2.0f, -1.0f, -4.8f}) {
        EXPECT_TRUE(near(at({-0.5f, y}), kGreen)) << y;
        EXPECT_TRUE(near(at({0.5f, y}), kYellow)) << y;
    }
    for (float x : {-6.5f, 6.5f}) EXPECT_TRUE(near(at({x, -3}), kBlue)) << x;
    // Follows the middle line of the tilted bar: 3 degrees over 3 units drop it by about 0.16, to
    // 2.84 at x = -3, and over 6 units raise it to about 3.31.
    EXPECT_TRUE(near(at({-3, 3 - std::tan(3 * eng::kDeg2Rad) * 3}), kRed));
    EXPECT_TRUE(near(at({6, 3 + std::tan(3 * eng::kDeg2Rad) * 6}), kRed));
}

TEST_F(Render, ScaleSizesTheSprite) {
    sprite("Big", "red", {0, 0})->transform().setLocalScale({3, 2, 1});
    shoot();
    // Scaled 3 by 2, the unit square reaches 1.5 to the side and 1 up, so the three points test
    // just inside and just outside those edges.
    EXPECT_TRUE(near(at({1.4f, 0.9f}), kRed));
    EXPECT_TRUE(near(at({1.6f, 0}), sky()));
    EXPECT_TRUE(near(at({0, 1.1f}), sky()));
}

TEST_F(Render, ASpriteStandsOnItsPivotUnlessCentred) {
    // A copy of the atlas entry, so the pivot of "red" stays as it was.
    eng::AtlasSprite standing = *eng::atlas().find("red");
    standing.name = "standing";
    standing.pivot = {0.5f, 0};  // its feet
    eng::atlas().add(standing);
    sprite("Post", "standing", {-2, 0});
    // Centred art ignores the pivot. The post covers y from 0 to 1, while this one covers -0.5 to
    // 0.5, so the same two heights give opposite answers.
    sprite("Decoration", "standing", {2, 0})->centred = true;
    shoot();
    EXPECT_TRUE(near(at({-2, 0.8f}), kRed));
    EXPECT_TRUE(near(at({-2, -0.3f}), sky()));
    EXPECT_TRUE(near(at({2, -0.3f}), kRed));
    EXPECT_TRUE(near(at({2, 0.8f}), sky()));
}

// Both squares stand on the origin, and onTop is the colour expected there.
struct SortCase {
    const char* redLayer;
    int redOrder;
    const char* blueLayer;
    int blueOrder;
    Uint32 onTop;
};

TEST_F(Render, SortingLayerThenOrderDecidesWhatIsOnTop) {
    // The layer is compared first: red at -5 in Foreground beats blue at 10 in Default, and blue
    // at -100 in Default beats red at 100 in Background. The order number decides within one
    // layer.
    const SortCase cases[] = {
        {"Default", 0, "Default", 1, kBlue},
        {"Default", 5, "Default", 1, kRed},
        {"Foreground", -5, "Default", 10, kRed},
        {"Background", 100, "Default", -100, kBlue},
        {"Overlay", 0, "Foreground", 50, kRed},
        {"Default", 3, "Default", 3, kBlue},      // a tie: the later one on top
        {"NoSuchLayer", 1, "Default", 0, kRed},  // unknown layers draw as Default
    };
    for (const SortCase& c : cases) {
        // Red is created before blue in each case, which is why blue wins the tie.
        auto* red = sprite("Red", "red", {0, 0}, c.redOrder, c.redLayer);
        auto* blue = sprite("Blue", "blue", {0, 0}, c.blueOrder, c.blueLayer);
        shoot();
        EXPECT_TRUE(near(at({0, 0}), c.onTop)) << c.redLayer << " " << c.redOrder << " vs " << c.blueLayer << " "
                                               << c.blueOrder;
        eng::destroy(red->gameObject());
        eng::destroy(blue->gameObject());
        // Runs a frame so the removed pair is gone before the next case is drawn.
        frames(1);
    }
}

TEST_F(Render, IrisMaskLeavesAHoleWhereTheHeroStands) {
    auto* iris = irisOverHero();  // the badge is drawn after the masked cover: on top
    shoot();
    EXPECT_TRUE(near(at({1, 0}), kRed));         // the hero in the hole
    // The disc's radius is 15.5 pixels at 16 a unit, about 0.97, so the hole spans x from 0.03 to
    // 1.97. The hero ends at 1.5, leaving sky at 1.8, and 2.2 is under the cover.
    EXPECT_TRUE(near(at({1.8f, 0}), sky()));     // the world around him, still in the hole
    EXPECT_TRUE(near(at({-4, -3}), kBlack));     // everything else is black
    EXPECT_TRUE(near(at({2.2f, 0}), kBlack));
    EXPECT_TRUE(near(at({-4, 3}), kBlue));

    // The iris closes.
    iris->transform().setLocalScale({0.1f, 0.1f, 1});
    shoot();
    // At a tenth of its size the hole reaches less than 0.1 from (1, 0), so the cover is back at a
    // point that was open before.
    EXPECT_TRUE(near(at({1.5f, 0}), kBlack));
}

TEST_F(Render, VisibleInsideShowsOnlyInTheUnionOfMasks) {
    auto* fill = sprite("Fill", "blue", {0, 0});
    // The fill covers the whole view, so where it shows depends on the masks alone.
    fill->drawSize = {40, 40};
    fill->setMask(eng::MaskInteraction::VisibleInsideMask);
    for (float x : {-3.0f, 3.0f}) {
        auto* m = scene().createObject("Mask");
        m->transform().setPosition({x, 0, 0});
        m->addComponent<eng::SpriteMask>()->sprite.name = "disc";
        scene().activate(m);
    }
    shoot();
    EXPECT_TRUE(near(at({-3, 0}), kBlue));
    // About 0.71 from the right disc's centre and within its radius of 0.97, while the origin is 3
    // away from both centres.
    EXPECT_TRUE(near(at({3.5f, 0.5f}), kBlue));
    EXPECT_TRUE(near(at({0, 0}), sky()));
}

TEST_F(Render, ASmallMaskedPatchIsCutInItsPlace) {
    maskedPatch();
    shoot();
    // The patch covers x from 2 to 4 and the light about 3.03 to 4.97, so they overlap between
    // 3.03 and 4.
    EXPECT_TRUE(near(at({3.5f, 1}), kBlue));     // in the patch and the light
    EXPECT_TRUE(near(at({2.3f, 1}), sky()));     // in the patch, out of the light
    EXPECT_TRUE(near(at({4.5f, 1.5f}), sky()));  // in the light, past the patch
    EXPECT_TRUE(near(at({-3, -2}), kRed));       // drawn after, outside the patch
}

// With no mask in the scene the union is empty: nothing lies inside it, and everything lies
// outside.
TEST_F(Render, WithoutMasksInsideHidesAndOutsideShows) {
    sprite("In", "red", {-2, 0})->setMask(eng::MaskInteraction::VisibleInsideMask);
    sprite("Out", "blue", {2, 0})->setMask(eng::MaskInteraction::VisibleOutsideMask);
    shoot();
    EXPECT_TRUE(near(at({-2, 0}), sky()));
    EXPECT_TRUE(near(at({2, 0}), kBlue));
}

TEST_F(Render, NegativeScaleFlipAndRotationTurnTheSprite) {
    struct Case {
        float scaleX;
        bool flipX;
        float rotation;
        eng::Vec2 greenAt, yellowAt;
    };
    // Mirroring comes before turning, and angles run counterclockwise. Unmirrored, green starts at
    // (-0.25, 0) and a quarter turn takes it to (0, -0.25); mirrored by a scale of -1 it starts at
    // (0.25, 0) and ends at (0, 0.25). A negative scale and flipX together cancel out.
    const Case cases[] = {
        {1, false, 0, {-0.25f, 0}, {0.25f, 0}},
        {-1, false, 0, {0.25f, 0}, {-0.25f, 0}},
        {1, true, 0, {0.25f, 0}, {-0.25f, 0}},
        {-1, true, 0, {-0.25f, 0}, {0.25f, 0}},
        {1, false, 90, {0, -0.25f}, {0, 0.25f}},
        {-1, false, 90, {0, 0.25f}, {0, -0.25f}},
        {1, true, 270, {0, -0.25f}, {0, 0.25f}},
        {1, false, 270, {0, 0.25f}, {0, -0.25f}},
        {1, false, 30, {-0.22f, -0.13f}, {0.22f, 0.13f}},
    };
    for (const Case& c : cases) {
        auto* r = sprite("Halves", "halves", {0, 0});
        r->transform().setLocalScale({c.scaleX, 1, 1});
        r->transform().setLocalRotation(c.rotation);
        r->flipX = c.flipX;
        shoot();
        EXPECT_TRUE(near(at(c.greenAt), kGreen)) << c.scaleX << " " << c.flipX << " " << c.rotation;
        EXPECT_TRUE(near(at(c.yellowAt), kYellow)) << c.scaleX << " " << c.flipX << " " << c.rotation;
        eng::destroy(r->gameObject());
        frames(1);
    }
}

// The atlas entry shares the pixels of "halves" and is marked mirrored, so yellow comes out on the
// left. flipX mirrors it once more and brings green back.
TEST_F(Render, AMirroredSpriteIsDrawnTurnedFromTheOthersPixels) {
    for (bool flipX : {false, true}) {
        auto* r = sprite("Turned", "halves-turned", {0, 0});
        r->flipX = flipX;
        shoot();
        EXPECT_TRUE(near(at({-0.25f, 0}), flipX ? kGreen : kYellow)) << flipX;
        EXPECT_TRUE(near(at({0.25f, 0}), flipX ? kYellow : kGreen)) << flipX;
        eng::destroy(r->gameObject());
        frames(1);
    }
}

TEST_F(Render, TiledRepeatsWhereDrawSizeStretches) {
    auto* tiled = sprite("Tiled", "halves", {0, 2});
    tiled->drawSize = {2, 1};
    tiled->tiled = true;
    auto* stretched = sprite("Stretched", "halves", {0, -2});
    stretched->drawSize = {2, 1};
    shoot();
    EXPECT_TRUE(near(at({-0.75f, 2}), kGreen));
    EXPECT_TRUE(near(at({-0.25f, 2}), kYellow));
    EXPECT_TRUE(near(at({0.25f, 2}), kGreen));
    EXPECT_TRUE(near(at({0.75f, 2}), kYellow));
    EXPECT_TRUE(near(at({-0.25f, -2}), kGreen));
    EXPECT_TRUE(near(at({0.75f, -2}), kYellow));
}

TEST_F(Render, TiledCutsTheLastCopy) {
    auto* tiled = sprite("Tiled", "halves", {0, 0});
    // The copies start at the left edge, -0.75. The first ends at 0.25, and the second is cut at
    // 0.75 after its green half.
    tiled->drawSize = {1.5f, 1};
    tiled->tiled = true;
    shoot();
    EXPECT_TRUE(near(at({0.6f, 0}), kGreen));  // the half copy on the right is its green half
    EXPECT_TRUE(near(at({0.8f, 0}), sky()));
}

TEST_F(Render, TilemapDrawsItsCells) {
    auto* g = scene().createObject("Ground");
    auto* t = g->addComponent<eng::Tilemap>();
    t->width = 3;
    t->height = 2;
    t->origin = {-3, 2};
    // Cells run row by row from the top, starting at the origin's corner, so entry 3 is the first
    // cell of the second row. An empty name and "Transparent" both leave the sky showing.
    t->tiles = {"red", "", "blue", "blue", "red", "Transparent"};
    scene().activate(g);
    shoot();
    // The middle of a cell. Rows go down while y goes up, so row 1 is centred at 2 - 1.5 = 0.5.
    auto cell = [](int col, int row) { return eng::Vec2{-3 + col + 0.5f, 2 - row - 0.5f}; };
    EXPECT_TRUE(near(at(cell(0, 0)), kRed));
    EXPECT_TRUE(near(at(cell(1, 0)), sky()));
    EXPECT_TRUE(near(at(cell(2, 0)), kBlue));
    EXPECT_TRUE(near(at(cell(0, 1)), kBlue));
    EXPECT_TRUE(near(at(cell(1, 1)), kRed));
    EXPECT_TRUE(near(at(cell(2, 1)), sky()));
}

TEST_F(Render, TileArtFillsItsCellWhateverItsResolution) {
    // "disc" is 32 pixels at 16 a unit: two units of art in a one-unit cell.
    auto* g = scene().createObject("Ground");
    auto* t = g->addComponent<eng::Tilemap>();
    t->width = 2;
    t->height = 1;
    // The origin is the map's top left corner, so the first cell covers 0 to 1 in both directions.
    t->origin = {0, 1};
    t->tiles = {"disc", ""};
    scene().activate(g);
    shoot();
    EXPECT_TRUE(near(at({0.5f, 0.5f}), 0xFFFFFF));
    EXPECT_TRUE(near(at({1.5f, 0.5f}), sky()));  // not spilling into the next cell
    EXPECT_TRUE(near(at({0.5f, 1.5f}), sky()));
}

// A sprite is shifted by the camera's position times one minus its factor. With the camera at 10,
// factor 0 moves it by 10 and factor 0.5 by 5; the near sprite keeps the default and stays where
// it was placed.
TEST_F(Render, ParallaxFollowsTheCameraByItsFactor) {
    camera->transform().setPosition({10, 0, 0});
    sprite("Far", "red", {0, 2})->parallax = 0;
    sprite("Mid", "blue", {0, -2})->parallax = 0.5f;
    sprite("Near", "halves", {10, 0});
    shoot();
    EXPECT_TRUE(near(at({10, 2}), kRed));    // stays with the camera
    EXPECT_TRUE(near(at({5, -2}), kBlue));   // moved half as far
    EXPECT_TRUE(near(at({9.75f, 0}), kGreen));
}

TEST_F(Render, TintAndAlphaColourTheSprite) {
    sprite("Tinted", "halves", {0, 0})->color = {1, 0, 0, 1};
    sprite("Ghost", "blue", {3, 0})->color = {1, 1, 1, 0.5f};
    shoot();
    EXPECT_TRUE(near(at({0.25f, 0}), kRed));  // yellow × red
    // Half sky and half blue, channel by channel: blue adds nothing to red and green, which are
    // halved, and 255 to the last channel before halving.
    Uint32 half = ((sky() >> 16 & 0xFF) / 2) << 16 | ((sky() >> 8 & 0xFF) / 2) << 8 | ((sky() & 0xFF) + 255) / 2;
    // A wider tolerance, as blending and the whole-number halving above both round.
    EXPECT_TRUE(near(at({3, 0}), half, 12));
}

TEST_F(Render, HiddenMissingAndTransparentSpritesDrawNothing) {
    // The helper has already activated the object, so this turns off a sprite that was live, and
    // the next line does the same to a whole object.
    sprite("Off", "red", {-3, 0})->setEnabled(false);
    sprite("Gone", "red", {0, 0})->gameObject()->setActive(false);
    sprite("Missing", "no-such-sprite", {3, 0});
    sprite("Clear", "Transparent", {3, 2});
    shoot();
    for (eng::Vec2 p : {eng::Vec2{-3, 0}, eng::Vec2{0, 0}, eng::Vec2{3, 0}, eng::Vec2{3, 2}})
        EXPECT_TRUE(near(at(p), sky())) << p.x << "," << p.y;
}

TEST_F(Render, CameraBackgroundAndLetterboxBars) {
    cam->backgroundColor = {0, 1, 0, 1};
    // At 200 high, 21:9 allows about 467 of the 800 columns, leaving a bar of some 166 on each
    // side. The points are given in pixels because the bars belong to no part of the world view.
    shoot(800, 200);  // wider than 21:9: bars left and right
    EXPECT_TRUE(near(pixelAt(5, 100), kBlack));
    EXPECT_TRUE(near(pixelAt(400, 100), kGreen));
    // At 300 wide, 4:3 allows 225 of the 400 rows, leaving bars of about 87.
    shoot(300, 400);  // narrower than 4:3: bars top and bottom
    EXPECT_TRUE(near(pixelAt(150, 5), kBlack));
    EXPECT_TRUE(near(pixelAt(150, 200), kGreen));
}

// The same masks through a GPU renderer's custom blend modes, where the
// platform offers one off-screen (skipped otherwise, and under sanitizers,
// whose leak check trips over the GL driver).
#if defined(__SANITIZE_ADDRESS__)
#define LOPKIN_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Asked in a nested condition, since a preprocessor without __has_feature could not parse the call
// even behind a defined() test on the same line.
#define LOPKIN_UNDER_ASAN 1
#endif
#endif

// Each test draws twice with one window. The call in SetUp creates the window and its renderer and
// finds out whether they work; the call in the test reuses them once the scene is filled.
class RenderOnGpu : public test::RenderTest {
protected:
    void SetUp() override {
#if defined(LOPKIN_UNDER_ASAN)
        GTEST_SKIP() << "GL drivers and the leak checker do not mix";
#else
        // Skipping here keeps the test body from running, so the bodies can count on an
        // accelerated renderer.
        if (!shootWindow()) GTEST_SKIP() << "no accelerated off-screen renderer here";
#endif
    }
};

TEST_F(RenderOnGpu, IrisMaskLeavesAHoleWhereTheHeroStands) {
    irisOverHero();
    ASSERT_TRUE(shootWindow());
    // Shows that the masks went through the GPU path; without this check a correct picture made
    // another way would pass too.
    EXPECT_TRUE(masksOnGpu);
    EXPECT_TRUE(near(at({1, 0}), kRed));
    EXPECT_TRUE(near(at({1.8f, 0}), sky()));
    EXPECT_TRUE(near(at({-4, -3}), kBlack));
    EXPECT_TRUE(near(at({-4, 3}), kBlue));
}

TEST_F(RenderOnGpu, VisibleInsideShowsOnlyInTheUnionOfMasks) {
    auto* fill = sprite("Fill", "blue", {0, 0});
    fill->drawSize = {40, 40};
    fill->setMask(eng::MaskInteraction::VisibleInsideMask);
    for (float x : {-3.0f, 3.0f}) {
        auto* m = scene().createObject("Mask");
        m->transform().setPosition({x, 0, 0});
        m->addComponent<eng::SpriteMask>()->sprite.name = "disc";
        scene().activate(m);
    }
    // Lies outside both discs and is drawn after the masked fill, so it would be missing if the
    // masking carried over to later sprites.
    sprite("Top", "red", {0, 2}, 5);
    ASSERT_TRUE(shootWindow());
    EXPECT_TRUE(masksOnGpu);
    EXPECT_TRUE(near(at({-3, 0}), kBlue));
    EXPECT_TRUE(near(at({3.5f, 0.5f}), kBlue));
    EXPECT_TRUE(near(at({0, 0}), sky()));
    EXPECT_TRUE(near(at({0, 2}), kRed));
}

TEST_F(RenderOnGpu, ASmallMaskedPatchIsCutInItsPlace) {
    maskedPatch();
    ASSERT_TRUE(shootWindow());
    EXPECT_TRUE(masksOnGpu);
    EXPECT_TRUE(near(at({3.5f, 1}), kBlue));
    // In the patch but 1.7 from the light's centre, well past its radius of 0.97.
    EXPECT_TRUE(near(at({2.3f, 1}), sky()));
    EXPECT_TRUE(near(at({4.5f, 1.5f}), sky()));
    EXPECT_TRUE(near(at({-3, -2}), kRed));
}

TEST_F(RenderOnGpu, AMirroredSpriteIsDrawnTurnedFromTheOthersPixels) {
    sprite("Turned", "halves-turned", {0, 0});
    ASSERT_TRUE(shootWindow());
    EXPECT_TRUE(near(at({-0.25f, 0}), kYellow));
    EXPECT_TRUE(near(at({0.25f, 0}), kGreen));
}

// Keeps the longest step seen, which stays 0 if no frame measured any time.
struct FrameCounter : eng::Behaviour {
    int frames = 0;
    float longest = 0;
    void Update() override {
        ++frames;
        longest = std::max(longest, eng::Time::unscaledDeltaTime());
    }
};

TEST_F(Render, WindowLoopRunsRealTimeFramesAndWritesWhatItShows) {
    eng::registry().add<FrameCounter>("FrameCounter");
    FrameCounter* counter = spawn<FrameCounter>("Counter");
    sprite("Hero", "red", {2, 1});
    int saves = 0;
    // The callback holds a reference to a local variable, so it is cleared below before the test
    // ends.
    eng::onAppBackground = [&] { ++saves; };
    std::string path = (std::filesystem::temp_directory_path() / ("lopkin-window-" + std::to_string(::getpid()) + ".png")).string();
    eng::AppOptions options;
    options.width = 400;
    options.height = 300;
    // The loop ends by itself after this many frames.
    options.frames = 8;
    options.screenshot = path;
    // The loop, not the GL driver, is under test here.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    EXPECT_EQ(eng::runWindowed(engine, options), 0);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    eng::onAppBackground = nullptr;
    EXPECT_EQ(counter->frames, 8);
    EXPECT_GT(counter->longest, 0.0f);  // measured, not fixed
    EXPECT_EQ(saves, 1);                // leaving saves
    EXPECT_EQ(eng::viewport().windowWidth, 400);

    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // Kept in the fixture's picture so that at() can read it and the destructor frees it.
    picture = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    std::filesystem::remove(path);
    // shoot() normally sets the view. This picture came from the window loop, so the view is set
    // by hand for the same size.
    view = cam->view(eng::fitViewport(400, 300));
    EXPECT_TRUE(near(at({2, 1}), kRed));
    EXPECT_TRUE(near(at({-2, -1}), sky()));
    eng::viewport() = eng::Viewport{};
}

// Failure is reported through the return value. The first call has a folder that does not exist,
// the second a width of zero.
TEST_F(Render, ScreenshotFailsCleanlyOnABadPath) {
    EXPECT_FALSE(eng::writeScreenshot(engine, "/no/such/folder/x.png", 64, 48));
    EXPECT_FALSE(eng::writeScreenshot(engine, "/tmp/x.png", 0, 48));
}

}  // namespace

// What the renderer spares: pixels hidden behind opaque art, transparent
// margins cut off at build time, sprites scaled once on the software
// renderer, and the figures a window run reports.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/app/Window.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/PaintCounter.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "tests/engine/RenderFixture.h"

namespace {

constexpr int kW = 400, kH = 300;

class RenderPaint : public test::RenderTest {
protected:
    // The base constructor has already filled the atlas, so "red" and "blue" can be found here.
    // The software renderer draws straight into the target surface, which lets pixel() read the
    // result without a file in between.
    RenderPaint() {
        target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        soft = SDL_CreateSoftwareRenderer(target);
        // "wall" and "blue-wall": the red and blue squares, known to be opaque.
        for (auto [from, to] : {std::pair{"red", "wall"}, std::pair{"blue", "blue-wall"}}) {
            // A copy under a new name, so "red" and "blue" themselves keep their own opaque
            // setting for the tests that need it.
            eng::AtlasSprite wall = *eng::atlas().find(from);
            wall.name = to;
            wall.opaque = true;
            eng::atlas().add(wall);
        }
    }
    // The renderer goes first because it draws into the surface.
    ~RenderPaint() override {
        SDL_DestroyRenderer(soft);
        SDL_FreeSurface(target);
    }

    // Draws the world on the software renderer; the pixels painted.
    double paint(eng::Renderer& r) {
        // The counter is a running total, so one drawing is measured as the difference between two
        // readings.
        double before = eng::PaintCounter::total();
        r.drawWorld(engine.scene(), eng::fitViewport(kW, kH));
        // SDL may queue drawing commands. They have to be carried out before the counter and the
        // surface are read.
        SDL_RenderFlush(soft);
        view = cam->view(eng::fitViewport(kW, kH));
        return eng::PaintCounter::total() - before;
    }
    // Call paint() first, as it sets the view used here. The pitch is in bytes, hence the division
    // by 4, and the mask drops alpha. The point must lie inside the picture, since nothing checks
    // it.
    Uint32 pixel(eng::Vec2 world) const {
        eng::Vec2 p = view.worldToScreen(world);
        return static_cast<const Uint32*>(target->pixels)[static_cast<int>(p.y) * (target->pitch / 4) +
                                                          static_cast<int>(p.x)] &
               0xFFFFFF;
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* soft = nullptr;
};

TEST_F(RenderPaint, AnOpaqueBackdropIsPaintedOnceAndWhatItHidesNotAtAll) {
    sprite("Behind", "blue", {0, 0}, -1);  // wholly behind the backdrop
    auto* backdrop = sprite("Backdrop", "wall", {0, 0});
    backdrop->drawSize = {40, 40};
    sprite("Front", "blue", {2, 1}, 1);
    eng::Renderer r(soft);
    double painted = paint(r);
    EXPECT_EQ(r.stats().hidden, 1);
    // The view once (no clear, no background colour beneath), the front sprite once more.
    double front = view.pixelsPerUnit() * view.pixelsPerUnit();
    // The tolerance is a fifth of the front sprite's area. Painting the hidden sprite as well
    // would add a whole such area, five times what is allowed.
    EXPECT_NEAR(painted, kW * kH + front, front * 0.2);
    EXPECT_EQ(pixel({2, 1}), test::kBlue);
    EXPECT_EQ(pixel({-2, -1}), test::kRed);

    r.setSkipHidden(false);  // the plain way paints everything, over a cleared picture
    // Clearing, the background colour and the backdrop each fill the 120000 pixels once, and the
    // two small sprites take the sum past three views.
    EXPECT_GT(paint(r), 3 * kW * kH);
    EXPECT_EQ(r.stats().hidden, 0);
    EXPECT_EQ(pixel({2, 1}), test::kBlue);
    EXPECT_EQ(pixel({-2, -1}), test::kRed);
}

TEST_F(RenderPaint, PartlyHiddenArtIsPaintedOnlyWhereItShows) {
    auto* back = sprite("Back", "wall", {0, 0});
    back->drawSize = {40, 40};
    // Centred at -10 and 20 wide, it reaches from -20 to 0, so its right edge runs down the middle
    // of the view.
    auto* cover = sprite("Cover", "blue-wall", {-10, 0}, 1);  // the left half of the view
    cover->drawSize = {20, 40};
    eng::Renderer r(soft);
    double painted = paint(r);
    // The slack is 600 pixels, two columns of the picture. Painting the covered half of the back
    // as well would add 60000.
    EXPECT_NEAR(painted, kW * kH, kH * 2.0);  // each pixel once, give or take the seam
    EXPECT_EQ(pixel({-3, 0}), test::kBlue);
    EXPECT_EQ(pixel({3, 0}), test::kRed);
}

TEST_F(RenderPaint, TheBackgroundColourFillsOnlyWhatNothingOpaqueCovers) {
    auto* half = sprite("Half", "wall", {-10, 0});
    half->drawSize = {20, 40};
    eng::Renderer r(soft);
    double painted = paint(r);
    // The wall fills the left half and the background colour the right. A background laid under
    // the whole view would bring the count to about 180000 instead of 120000.
    EXPECT_NEAR(painted, kW * kH, kH * 2.0);
    EXPECT_EQ(pixel({-3, 0}), test::kRed);
    EXPECT_EQ(pixel({3, 0}), test::sky());
}

// The pictures agree but where one lands a pixel or two off the other at an
// edge (the software renderer's triangles round texture positions their own
// way): every pixel that differs has another colour within two pixels.
::testing::AssertionResult samePlace(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int w, int h) {
    auto px = [&](const std::vector<Uint32>& p, int x, int y) { return p[static_cast<size_t>(y * w + x)] & 0xFFFFFF; };
    // Two colours are apart when red, green or blue differs by more than 24 of 255, which lets
    // small differences from filtering pass.
    auto apart = [](Uint32 u, Uint32 v) {
        for (int s : {0, 8, 16})
            if (std::abs(static_cast<int>((u >> s) & 0xFF) - static_cast<int>((v >> s) & 0xFF)) > 24) return true;
        return false;
    };
    long off = 0;
    // The outermost ring of pixels is not compared.
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            if (!apart(px(a, x, y), px(b, x, y))) continue;
            ++off;
            bool edge = false;
            // The search covers the 5x5 square around the pixel, in the first picture alone. The
            // bounds test is needed because x = 1 with dx = -2 would read column -1.
            for (int dy = -2; dy <= 2 && !edge; ++dy)
                for (int dx = -2; dx <= 2 && !edge; ++dx)
                    edge = x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h &&
                           apart(px(a, x, y), px(a, x + dx, y + dy));
            if (!edge) return ::testing::AssertionFailure() << "they differ inside a patch of colour at " << x << "," << y;
        }
    return ::testing::AssertionSuccess() << off << " edge pixels differ";
}

// The same picture cut to its visible pixels at build time: a canvas of
// 40x30 with a 20x10 block at (12, 8) from its top-left, kept with the
// transparent pixel around it.
void addTrimmedPair() {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 100, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(page, nullptr, 0);
    test::fillRect(page, 2 + 12, 2 + 8, 10, 10, 0xFF00FF00);       // whole canvas at (2, 2)
    test::fillRect(page, 2 + 12 + 10, 2 + 8, 10, 10, 0xFFFFFF00);
    test::fillRect(page, 60 + 1, 2 + 1, 10, 10, 0xFF00FF00);       // kept pixels at (60, 2)
    test::fillRect(page, 60 + 1 + 10, 2 + 1, 10, 10, 0xFFFFFF00);
    int index = eng::atlas().addPage(page);
    eng::AtlasSprite whole;
    whole.name = "whole";
    whole.page = index;
    whole.x = whole.y = 2;
    whole.w = 40;
    whole.h = 30;
    // Off centre in both directions, so art placed by the middle of its kept pixels would land
    // visibly elsewhere. The trimmed copy keeps this pivot, which still refers to the whole
    // canvas.
    whole.pivot = {0.25f, 0.1f};
    whole.pixelsPerUnit = 10;
    // Copying carries over the page, y, pivot and scale, leaving just the cut to describe.
    eng::AtlasSprite trimmed = whole;
    trimmed.name = "trimmed";
    trimmed.x = 60;
    // The 20x10 block plus one transparent pixel on each side makes 22x12.
    trimmed.w = 22;
    trimmed.h = 12;
    trimmed.canvasW = 40;
    trimmed.canvasH = 30;
    // The block starts at (12, 8) on the canvas, and the margin of one pixel brings the kept
    // part's corner to (11, 7).
    trimmed.keptX = 11;
    trimmed.keptY = 7;
    eng::atlas().add(whole);
    eng::atlas().add(trimmed);
}

TEST_F(RenderPaint, TrimmedArtDrawsWhereItsWholeCanvasDid) {
    addTrimmedPair();
    struct Case {
        const char* what;
        // Changes the sprite after it has been created, so both versions of the art get the same
        // treatment.
        std::function<void(eng::SpriteRenderer&)> set;
    };
    const Case cases[] = {
        {"placed", [](eng::SpriteRenderer&) {}},
        {"scaled and upside down", [](eng::SpriteRenderer& r) { r.transform().setLocalScale({1.7f, -0.6f, 1}); }},
        {"turned a quarter", [](eng::SpriteRenderer& r) { r.transform().setLocalRotation(90); }},
        {"turned", [](eng::SpriteRenderer& r) { r.transform().setLocalRotation(30); }},
        {"mirrored", [](eng::SpriteRenderer& r) { r.flipX = true; }},
        {"stretched", [](eng::SpriteRenderer& r) { r.drawSize = {7, 2}; }},
        {"tiled and cut", [](eng::SpriteRenderer& r) {
             // The canvas is 4x3 units at 10 pixels a unit, so 9.5x4.2 holds 2.375 copies across
             // and 1.4 up. Copies must be spaced by the whole canvas, and the cut ones must end
             // where the whole art would.
             r.tiled = true;
             r.drawSize = {9.5f, 4.2f};
         }},
    };
    for (const Case& c : cases) {
        std::vector<Uint32> pictures[2];
        for (int k = 0; k < 2; ++k) {
            auto* s = sprite("Art", k == 0 ? "whole" : "trimmed", {-1.3f, 0.7f});
            c.set(*s);
            shoot();
            const auto* px = static_cast<const Uint32*>(picture->pixels);
            // The pixels are copied because the next shoot() frees this picture. One run is
            // enough: rows of four-byte pixels have no padding in an SDL surface.
            pictures[k].assign(px, px + picture->w * picture->h);
            eng::destroy(s->gameObject());
            // A frame is run after the removal so the first sprite is gone before the second is
            // pictured.
            frames(1);
        }
        // If every pixel equals the corner one, nothing was drawn, and two empty pictures would
        // otherwise count as a match.
        EXPECT_NE(std::count(pictures[0].begin(), pictures[0].end(), pictures[0][0]),
                  static_cast<long>(pictures[0].size()))
            << c.what << ": nothing drawn";
        EXPECT_TRUE(samePlace(pictures[0], pictures[1], picture->w, picture->h)) << c.what;
    }
}

// Tilemaps and canvas images are pictured together here, first with the whole art and then with
// the trimmed art.
TEST_F(RenderPaint, TrimmedTilesAndImagesDrawWhereTheirWholeCanvasDid) {
    addTrimmedPair();
    std::vector<Uint32> pictures[2];
    for (int k = 0; k < 2; ++k) {
        const char* name = k == 0 ? "whole" : "trimmed";
        auto* g = scene().createObject("Tiles");
        auto* t = g->addComponent<eng::Tilemap>();
        t->width = 3;
        t->height = 1;
        t->origin = {-3, -2};
        t->tiles = {name, name, name};
        auto* ui = scene().createObject("Canvas");
        ui->addComponent<eng::Canvas>();
        auto* img = scene().createObject("Image", &ui->transform());
        auto* rect = img->addComponent<eng::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.75f, 0.75f};
        rect->sizeDelta = {120, 60};
        auto* image = img->addComponent<eng::Image>();
        image->sprite.name = name;
        // A partial fill cuts the image a second time, on top of the trimming.
        image->fillAmount = 0.6f;
        // The Image is not activated by itself; it hangs under the canvas and goes with it, as it
        // does when the canvas is destroyed.
        scene().activate(g);
        scene().activate(ui);
        shoot();
        const auto* px = static_cast<const Uint32*>(picture->pixels);
        pictures[k].assign(px, px + picture->w * picture->h);
        eng::destroy(g);
        eng::destroy(ui);
        frames(1);
    }
    EXPECT_TRUE(samePlace(pictures[0], pictures[1], picture->w, picture->h));
}

TEST_F(RenderPaint, TheSoftwareRendererScalesEachSpriteOnceForTheSizeItIsDrawn) {
    // Two sizes of one page at once: each keeps its own copy.
    sprite("Small", "red", {-2, 0})->transform().setLocalScale({0.5f, 0.5f, 1});
    sprite("Large", "blue", {2, 0})->transform().setLocalScale({2.5f, 2.5f, 1});
    // One renderer serves all five frames, so a copy made anew in each frame would push the count
    // past two.
    eng::Renderer r(soft);
    for (int i = 0; i < 5; ++i) {
        paint(r);
        EXPECT_EQ(r.stats().scaledCopies, 2) << "frame " << i;
    }
    EXPECT_EQ(pixel({-2, 0}), test::kRed);
    // At 2.5 times its size the blue square reaches 1.25 units from its centre, so this point is
    // inside. Unscaled it would end at 0.5.
    EXPECT_EQ(pixel({2.9f, 0.9f}), test::kBlue);
}

// Frames are counted from 1, before the key is read, so firstDown is the number of the frame in
// which Space was first seen down, or -1 if it was not.
struct SpaceWatcher : eng::Behaviour {
    long frames = 0, firstDown = -1;
    bool steady = true;
    void Update() override {
        ++frames;
        if (firstDown < 0 && eng::Input::getKey(eng::Key::Space)) firstDown = frames;
        // One frame with a step other than a sixtieth of a second makes this false for good.
        steady = steady && std::fabs(eng::Time::unscaledDeltaTime() - 1.0f / 60.0f) < 1e-6f;
    }
};

TEST_F(RenderPaint, AReplayInAWindowPlaysItsScriptInGameTimeAndWritesItsFigures) {
    eng::registry().add<SpaceWatcher>("SpaceWatcher");
    SpaceWatcher* watcher = spawn<SpaceWatcher>("Watcher");
    sprite("Backdrop", "wall", {0, 0})->drawSize = {40, 40};
    std::string path = (std::filesystem::temp_directory_path() / ("lopkin-stats-" + std::to_string(::getpid()) + ".json")).string();
    eng::AppOptions options;
    options.width = kW;
    options.height = kH;
    options.replay = true;
    options.script = eng::InputScript::parse("0.05 press Space\n", "replay.input");
    options.seconds = 0.5;  // 30 frames of game time
    options.stats = path;
    // The dummy driver lets the window loop run without a display. The hint is reset afterwards,
    // because it would otherwise hold for later tests in the process.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    EXPECT_EQ(eng::runWindowed(engine, options), 0);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_EQ(watcher->frames, 30);
    EXPECT_EQ(watcher->firstDown, 3);  // 0.05 s at 60 frames a second
    EXPECT_TRUE(watcher->steady);

    std::ifstream in(path);
    // With exceptions off, unreadable text yields a discarded value, so a bad or missing file
    // fails the is_object check below instead of throwing.
    auto stats = nlohmann::json::parse(in, nullptr, false);
    // Removed ahead of the assertions that can end the test early, so no file is left behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(stats.is_object());
    EXPECT_EQ(stats["frames"], 30);
    EXPECT_GT(stats["firstFrameSeconds"].get<double>(), 0);
    ASSERT_EQ(stats["scenes"].size(), 1u);
    EXPECT_EQ(stats["scenes"][0]["frames"], 30);
    EXPECT_FALSE(stats.contains("cpuMsPerFrame"));  // too short to leave its first frames out
    // The viewport is global and outlives this test, so it is put back to its default.
    eng::viewport() = eng::Viewport{};
}

}  // namespace

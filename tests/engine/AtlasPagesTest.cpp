// The atlas's pages on a renderer: only those the scene names go up, each
// decoded once with its pixels freed after, and those a new scene does not
// name go; a page the scene uses little of goes up as that part; a sprite no
// one named comes in when it is drawn. And what a scene names.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/AssetFiles.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/runtime/SceneAssets.h"
#include "engine/scene/Prefabs.h"
#include "tests/engine/Fixture.h"
#include "tests/engine/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Page 0 is all "a1" and "a2"; page 1 "b1"; on page 2 "c-big" fills most
// and "c-small" sits in a corner. Each sprite is one colour, its padding too.
struct Block {
    const char* name;
    // The page is an index into kPageSizes, and the rect leaves out the padding.
    int page, x, y, w, h;
    Uint32 colour;
};
// The rects keep 2 pixels free on each side. Padded, "a1" covers x 0 to 15 and "a2" 16 to 31,
// which fills the 32 x 16 page; "c-big" covers 204 x 204, and "c-small" starts right beside it at
// x 204 and ends at 228.
const Block kBlocks[] = {
    {"a1", 0, 2, 2, 12, 12, 0xFFFF0000},       {"a2", 0, 18, 2, 12, 12, 0xFF00FF00},
    {"b1", 1, 2, 2, 12, 12, 0xFF0000FF},       {"c-big", 2, 2, 2, 200, 200, 0xFFFFFF00},
    {"c-small", 2, 206, 2, 20, 20, 0xFFFF00FF},
};
// Width and height by page number; they must match the padded blocks above, or a block would be
// cut off.
const int kPageSizes[][2] = {{32, 16}, {16, 16}, {228, 204}};

class AtlasPages : public ::testing::Test {
protected:
    // The asset roots are shared by the whole process, so the old ones are saved before the body
    // replaces them.
    AtlasPages() : saved_(eng::assetRoots()) {
        fs::create_directories(fs::path(dir_.str()) / "atlas");
        std::string index = R"({"version": 2, "padding": 2, "pages": [)";
        for (int p = 0; p < 3; ++p) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPageSizes[p][0], kPageSizes[p][1], 32,
                                                            SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(s, nullptr, 0);
            for (const Block& b : kBlocks)
                if (b.page == p) {
                    // For "a1" this is 0, 0, 16, 16: the rect grown by the 2 pixels of padding
                    // that the index declares.
                    SDL_Rect padded{b.x - 2, b.y - 2, b.w + 4, b.h + 4};
                    SDL_FillRect(s, &padded, b.colour);
                }
            std::string file = "atlas-" + std::to_string(p) + ".png";
            IMG_SavePNG(s, dir_.file("atlas/" + file).c_str());
            SDL_FreeSurface(s);
            index += std::string(p ? "," : "") + R"({"file": ")" + file + R"(", "width": )" +
                     std::to_string(kPageSizes[p][0]) + R"(, "height": )" + std::to_string(kPageSizes[p][1]) + "}";
        }
        index += R"(], "sprites": [)";
        // The comma is left out for the first block only, the one whose address is the start of
        // the array.
        for (const Block& b : kBlocks)
            index += std::string(&b == kBlocks ? "" : ",") + R"({"name": ")" + b.name + R"(", "page": )" +
                     std::to_string(b.page) + R"(, "rect": [)" + std::to_string(b.x) + "," + std::to_string(b.y) +
                     "," + std::to_string(b.w) + "," + std::to_string(b.h) + R"(], "pivot": [0.5, 0.5]})";
        index += "]}";
        // The page files are read later, at upload, so the roots must point at the scratch folder
        // from here until the fixture goes.
        eng::setAssetRoots({dir_.str() + "/"});
        std::string error;
        EXPECT_TRUE(atlas.loadIndexText(index, "atlas.json", error)) << error;
        // A software renderer draws into a plain surface, so the tests need no window.
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
    }
    ~AtlasPages() override {
        // The order matters: destroying the renderer also frees its textures, so the atlas must
        // let go of them first, and the surface must outlive the renderer that draws into it.
        atlas.releaseTextures();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        eng::setAssetRoots(saved_);
    }

    // The colour at the middle of a sprite, in the texture it is drawn from.
    Uint32 colourOf(const std::string& name) {
        // This uses find and not ready, because ready would bring in a missing sprite and so
        // change what is being tested.
        const eng::AtlasSprite* s = atlas.find(name);
        if (!s || !s->texture) return 0;
        SDL_Surface* view = eng::texturePixels(s->texture);
        if (!view) return 0;
        // The pitch is in bytes, so a quarter of it is the row length in pixels. The sprite's x
        // and y are places in the texture it has now, not on the page: "c-small" sits at x 206 on
        // its page, outside a part only 24 pixels wide.
        Uint32 c = static_cast<const Uint32*>(view->pixels)[(s->y + s->h / 2) * (view->pitch / 4) + s->x + s->w / 2];
        SDL_FreeSurface(view);
        return c;
    }

    test::ScratchDir dir_{false};
    std::vector<std::string> saved_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    eng::Atlas atlas;
};

TEST_F(AtlasPages, OnlyTheNamedPagesGoUpAndTheOthersGoWithTheNextScene) {
    // Both rounds use the same atlas, so the second starts with page 1 still up from the first and
    // also shows that naming "a1" and "a2" sends it away.
    for (bool background : {false, true}) {
        atlas.setPrefetch(background);
        atlas.want({"a1", "a2"});
        ASSERT_TRUE(atlas.upload(renderer_));
        EXPECT_TRUE(atlas.pageResident(0)) << background;
        // The two padded sprites cover all of page 0, so there is no smaller part to take.
        EXPECT_TRUE(atlas.pageWhole(0));
        EXPECT_FALSE(atlas.pageResident(1));
        EXPECT_FALSE(atlas.pageResident(2));
        EXPECT_FALSE(atlas.pagePixelsHeld(0));  // the texture is the only copy
        EXPECT_EQ(colourOf("a2"), 0xFF00FF00u);

        atlas.want({"b1"});
        EXPECT_FALSE(atlas.pageResident(0));  // gone at once, before the next picture
        ASSERT_TRUE(atlas.upload(renderer_));
        EXPECT_TRUE(atlas.pageResident(1));
        EXPECT_EQ(atlas.residentPages(), 1);
        EXPECT_EQ(atlas.residentBytes(), 16L * 16 * 4);
        EXPECT_EQ(colourOf("b1"), 0xFF0000FFu);
        // The index entry outlives its texture: find still gives the sprite, only with nothing to
        // draw from.
        EXPECT_EQ(atlas.find("a1")->texture, nullptr);
    }
    // Each sprite was named before its upload and none was asked for through ready, so nothing
    // counts as late.
    EXPECT_TRUE(atlas.lateSprites().empty());
}

TEST_F(AtlasPages, APageTheSceneUsesLittleOfGoesUpAsThatPart) {
    atlas.want({"c-small"});
    ASSERT_TRUE(atlas.upload(renderer_));
    ASSERT_TRUE(atlas.pageResident(2));
    EXPECT_FALSE(atlas.pageWhole(2));
    // The sprite's 20 pixels and 2 of padding on each side make 24 x 24, or 2304 bytes at 4 a
    // pixel, against 186048 for the whole 228 x 204 page.
    EXPECT_LE(atlas.residentBytes(), 24L * 24 * 4);
    EXPECT_EQ(colourOf("c-small"), 0xFFFF00FFu);
    EXPECT_EQ(atlas.find("c-big")->texture, nullptr);

    // Drawn after all: the part is made again with it.
    const eng::AtlasSprite* big = atlas.ready("c-big");
    ASSERT_NE(big, nullptr);
    EXPECT_NE(big->texture, nullptr);
    EXPECT_EQ(colourOf("c-big"), 0xFFFFFF00u);
    // The sprite that was already up must survive the remaking: its place in the new texture may
    // differ, and its entry has to follow.
    EXPECT_EQ(colourOf("c-small"), 0xFFFF00FFu);
    EXPECT_EQ(atlas.lateSprites(), std::vector<std::string>{"c-big"});
}

TEST_F(AtlasPages, ASpriteTheSceneDidNotNameComesInWhenDrawn) {
    atlas.want({"a1"});
    ASSERT_TRUE(atlas.upload(renderer_));
    EXPECT_FALSE(atlas.pageResident(1));
    // Page 1 was not named and is not up, so ready has to load it within this call and hand back a
    // sprite that can be drawn at once.
    const eng::AtlasSprite* b = atlas.ready("b1");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->texture, nullptr);
    EXPECT_EQ(colourOf("b1"), 0xFF0000FFu);
    EXPECT_EQ(atlas.lateSprites(), std::vector<std::string>{"b1"});
    // A name that is not in the index gives null, so callers of ready must check for it.
    EXPECT_EQ(atlas.ready("no-such-sprite"), nullptr);
}

TEST_F(AtlasPages, AMissingPageIsSaidOnceAndTheRestStillGoUp) {
    // Only the file goes; the index still lists the page, so the failure shows when the page is
    // loaded and not before.
    fs::remove(dir_.file("atlas/atlas-1.png"));
    atlas.want({"a1", "b1"});
    testing::internal::CaptureStderr();
    // One failed page makes the result false, though page 0 goes up all the same.
    EXPECT_FALSE(atlas.upload(renderer_));
    // Drawing the sprite asks for the lost page a second time, and that must not repeat the
    // message.
    atlas.ready("b1");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("atlas-1.png is missing"), std::string::npos) << said;
    // The first and last places of the word are the same only when it occurs once; the check above
    // rules out that it is absent.
    EXPECT_EQ(said.find("missing"), said.rfind("missing")) << "said more than once: " << said;
    EXPECT_TRUE(atlas.pageResident(0));
    EXPECT_EQ(atlas.find("b1")->texture, nullptr);
}

// --- what a scene names ------------------------------------------------------

struct Thrower : eng::Behaviour {
    // A game component the engine does not know: its template and sound can only be found through
    // the field list below.
    eng::Prefab ball;
    eng::AudioClip throwSound;
    static void Fields(eng::FieldList<Thrower>& f) { f.field("ball", &Thrower::ball).field("throwSound", &Thrower::throwSound); }
};

class SceneAssetsTest : public test::EngineTest {
protected:
    SceneAssetsTest() {
        eng::registerEngineComponents(eng::registry());
        eng::registry().add<Thrower>("Thrower");
    }
    ~SceneAssetsTest() override {
        // Templates and controllers are kept outside the scene, so they would otherwise be there
        // for the next test.
        eng::prefabs().clear();
        eng::clearAnimatorControllers();
    }
};

TEST_F(SceneAssetsTest, NamesWhatItsObjectsHiddenOrNotTheirAnimatorsTilesAndTemplatesCanShowAndPlay) {
    eng::addAnimatorController("Flap", eng::AnimatorController::parse(
                                           R"({"states": [{"name": "Fly", "frames": ["bird-1", "bird-2"]}]})", "Flap"));
    eng::addAnimatorController("Bounce", eng::AnimatorController::parse(
                                             R"({"states": [{"name": "Go", "frames": ["ball-1"]}]})", "Bounce"));
    // The template a thrower makes, which makes one of its own.
    eng::ObjectDesc ball;
    ball.name = "Ball";
    ball.components.push_back({"Animator", {{"controller", "Bounce"}}});
    ball.components.push_back({"AudioSource", {{"clip", "bounce"}}});
    // This makes the chain two templates deep: the scene's thrower names "Ball", and only "Ball"
    // names "Splash".
    ball.components.push_back({"Thrower", {{"ball", "Splash"}}});
    eng::prefabs().add("Ball", ball);
    eng::ObjectDesc splash;
    splash.components.push_back({"SpriteRenderer", {{"sprite", "splash"}}});
    eng::prefabs().add("Splash", splash);

    spawn<eng::SpriteRenderer>("Panel", false)->sprite.name = "panel";  // shown later
    spawn<eng::Animator>("Bird")->setController("Flap");
    auto* tiles = spawn<eng::Tilemap>("Ground");
    tiles->width = 2;
    tiles->height = 1;
    tiles->tiles = {"ground", ""};
    auto* thrower = spawn<Thrower>("Thrower");
    // From this one name the search must reach "ball-1" through the "Bounce" controller, the clip
    // "bounce", and "splash" through the inner thrower.
    thrower->ball.name = "Ball";
    thrower->throwSound.name = "whoosh";

    eng::SceneAssets uses = eng::sceneAssets(scene());
    // The order of the names is not promised, so they are sorted; the exact comparison below still
    // fails on a missing, extra or repeated name.
    std::sort(uses.sprites.begin(), uses.sprites.end());
    std::sort(uses.clips.begin(), uses.clips.end());
    EXPECT_EQ(uses.sprites, (std::vector<std::string>{"ball-1", "bird-1", "bird-2", "ground", "panel", "splash"}));
    EXPECT_EQ(uses.clips, (std::vector<std::string>{"bounce", "whoosh"}));
}

}  // namespace

// Every screen and level of assets/, a few seconds into a headless run, drawn
// twice by each renderer: the plain way (a cleared picture, every quad whole
// and blended) and the way the game draws (what opaque art hides left out,
// opaque art unblended, only the pages the scene named on the renderer).
// The pictures must agree, and every sprite drawn must have been named by
// the scene before its first frame (else its page comes in mid-frame).
#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Headless.h"
#include "engine/loader/SceneLoader.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/runtime/Engine.h"
#include "tests/flow/FlowFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define LOPKIN_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOPKIN_UNDER_ASAN 1
#endif
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Far enough in for the openings (curtains, signs) to have passed.
constexpr long kFrames = 240;
// The two ways may round a pixel's colour apart by this much...
constexpr int kChannelSlack = 2;
// ...and a sub-quad's edge may fall a pixel apart on this share of them.
constexpr double kMostOffPixels = 0.0005;

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    const fs::path assets = LOPKIN_ASSET_DIR;
    for (const auto& e : fs::directory_iterator(assets / "scenes"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    for (const auto& e : fs::recursive_directory_iterator(assets / "levels"))
        if (e.path().extension() == ".tmj") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

struct Picture {
    int w = 0, h = 0;
    std::vector<Uint32> pixels;
};

// Both pictures beside each other in the temporary folder, to look at.
std::string keep(const Picture& p, const std::string& name) {
    std::string path = (fs::temp_directory_path() / ("lopkin-" + name + ".png")).string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(p.pixels.data()), p.w, p.h, 32, p.w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    eng::writePng(s, path);
    SDL_FreeSurface(s);
    return path;
}

Picture draw(eng::Engine& engine, SDL_Renderer* r, bool skipHidden) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    eng::Viewport saved = eng::viewport();
    eng::viewport() = eng::fitViewport(w, h);
    Picture p;
    p.w = w;
    p.h = h;
    p.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    {
        eng::Renderer renderer(r);
        renderer.setSkipHidden(skipHidden);
        eng::drawPicture(renderer, engine.scene(), eng::viewport());
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, p.pixels.data(), w * 4);
    }
    eng::viewport() = saved;
    return p;
}

// Pixels whose colours are more than the slack apart, as a share of all.
double offShare(const Picture& a, const Picture& b, int& worst) {
    long off = 0;
    worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        int d = 0;
        for (int shift : {0, 8, 16}) {
            int x = static_cast<int>((a.pixels[i] >> shift) & 0xFF), y = static_cast<int>((b.pixels[i] >> shift) & 0xFF);
            d = std::max(d, std::abs(x - y));
        }
        worst = std::max(worst, d);
        off += d > kChannelSlack;
    }
    return static_cast<double>(off) / static_cast<double>(a.pixels.size());
}

class ScenePictures : public ::testing::TestWithParam<std::string> {
protected:
    ScenePictures() {
        engine.setSceneFactory(eng::makeSceneFactory());
        engine.loadSceneNow(GetParam());
        eng::HeadlessOptions run;
        run.frames = kFrames;
        eng::runHeadless(engine, run);
        // Other tests put atlases of their own in its place.
        if (!eng::atlas().has("lopkin-idle-1")) eng::atlas().loadIndex();
    }

    // Both ways on one renderer; the scene's own names must have covered
    // what the game's way drew.
    void compare(SDL_Renderer* r, const char* which) {
        size_t late = eng::atlas().lateSprites().size();
        Picture lean = draw(engine, r, true);
        std::vector<std::string> drawnLate(eng::atlas().lateSprites().begin() + static_cast<long>(late),
                                           eng::atlas().lateSprites().end());
        EXPECT_TRUE(drawnLate.empty()) << which << ": " << drawnLate.size() << " sprites drawn that " << GetParam()
                                       << " did not name, the first \"" << (drawnLate.empty() ? "" : drawnLate[0])
                                       << "\"";
        Picture plain = draw(engine, r, false);
        int worst = 0;
        double off = offShare(plain, lean, worst);
        if (off > kMostOffPixels) {
            std::string name = GetParam() + "-" + which;
            ADD_FAILURE() << which << ": " << off * 100 << " % of the pixels differ, by up to " << worst << "; see "
                          << keep(plain, name + "-plain") << " and " << keep(lean, name + "-game");
        }
    }

    test::HeadlessGame game_;
    eng::Engine engine;
};

TEST_P(ScenePictures, TheGamesWayDrawsThePlainPictureOnTheSoftwareRenderer) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    compare(r, "software");
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

TEST_P(ScenePictures, TheGamesWayDrawsThePlainPictureOnAGpuRenderer) {
#if defined(LOPKIN_UNDER_ASAN)
    GTEST_SKIP() << "GL drivers and the leak checker do not mix";
#else
    if (SDL_VideoInit("offscreen") != 0) GTEST_SKIP() << "no off-screen video here";
    SDL_Window* window = SDL_CreateWindow("pictures", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = window ? eng::createWindowRenderer(window, false) : nullptr;
    SDL_RendererInfo info{};
    if (r && SDL_GetRendererInfo(r, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)) compare(r, info.name);
    bool ran = r && !(info.flags & SDL_RENDERER_SOFTWARE);
    if (r) SDL_DestroyRenderer(r);
    if (window) SDL_DestroyWindow(window);
    SDL_VideoQuit();
    if (!ran) GTEST_SKIP() << "no accelerated off-screen renderer here";
#endif
}

INSTANTIATE_TEST_SUITE_P(Assets, ScenePictures, ::testing::ValuesIn(sceneNames()), [](const auto& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace

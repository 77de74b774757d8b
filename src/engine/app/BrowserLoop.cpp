// The browser's frame loop: the page calls one frame each time it draws
// (requestAnimationFrame), so the game never blocks the page and its frame
// rate is the display's. Also the browser's side of the data folder (kept in
// IndexedDB by web/page.js) and the status hook the page reads.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/app/Platform.h"
#include "engine/app/Window.h"
#include "engine/base/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/Viewport.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Trace.h"

namespace eng {

namespace {

// The length of the first frame, which has no measured one.
constexpr double kFirstFrameSeconds = 1.0 / 60.0;

struct BrowserGame {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Window> window;
    double lastSeconds = 0;
    std::string shownScene;  // the scene the page was last told of
};

BrowserGame*& running() {
    static BrowserGame* game = nullptr;
    return game;
}

double nowSeconds() { return emscripten_get_now() / 1000.0; }

// The game has ended: the player quit, or a frame failed (problem says
// why). The page says so; what is pending is saved as on leaving a desktop.
void stop(BrowserGame* game, const std::string& problem) {
    emscripten_cancel_main_loop();
    if (onAppBackground) onAppBackground();
    Preferences::save();
    running() = nullptr;
    delete game;
    EM_ASM({
        if (Module.lopkin) Module.lopkin.ended(UTF8ToString($0));
    }, problem.c_str());
}

void browserFrame(void* arg) {
    auto* game = static_cast<BrowserGame*>(arg);
    const double now = nowSeconds();
    const double dt = now - game->lastSeconds;
    game->lastSeconds = now;
    try {
        if (!game->window->frame(dt)) {
            stop(game, "");
            return;
        }
    } catch (const std::exception& e) {
        // As main says it on a desktop; the page shows it instead of a still picture.
        std::fprintf(stderr, "lopkin: %s\n", e.what());
        stop(game, e.what());
        return;
    }
    // A hidden tab gets no frames; the time away is no frame to simulate.
    if (uint64_t back = 0; game->window->takeReturn(back)) game->lastSeconds = nowSeconds();
    // The page shows its own controls on some screens only.
    const std::string& scene = game->engine->scene().name();
    if (scene != game->shownScene) {
        game->shownScene = scene;
        EM_ASM({
            if (Module.lopkin) Module.lopkin.sceneShown(UTF8ToString($0));
        }, scene.c_str());
    }
}

}  // namespace

void setUpPlatform() {
    // Each change to the data folder goes to the browser's storage at once
    // (page.js runs one sync at a time and another after it if asked).
    setDataFolderListener([] {
        EM_ASM({
            if (Module.lopkin) Module.lopkin.syncStorage();
        });
    });
}

int runWindowed(std::unique_ptr<Engine> engine, const AppOptions& options) {
    auto game = std::make_unique<BrowserGame>();
    game->engine = std::move(engine);
    // A phone's screen has two or three pixels to the page's unit: the game
    // draws in them, not in a blurred enlargement.
    AppOptions dense = options;
    dense.densePixels = true;
    game->window = std::make_unique<Window>(*game->engine, dense);
    if (!game->window->ok()) return 1;
    game->lastSeconds = nowSeconds() - kFirstFrameSeconds;
    running() = game.release();
    // The game outlives main: the page keeps calling frames.
    emscripten_set_main_loop_arg(browserFrame, running(), 0, 0);
    return 0;
}

}  // namespace eng

// The status hook: what the page shows, as JSON (the scene, its active
// objects and the class-wide values, as in a headless trace, and where the
// picture lies in the canvas). The text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lopkin_status() {
    static std::string text;
    eng::BrowserGame* game = eng::running();
    if (!game) {
        text = R"({"scene": ""})";
    } else {
        nlohmann::json j = eng::traceFrame(game->engine->scene(), game->window->frames(), eng::Time::time());
        const eng::Viewport& port = eng::viewport();  // the game's picture within the canvas
        j["viewport"] = {port.x, port.y, port.width, port.height};
        text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return text.c_str();
}

// The centre of the on-screen UI object of that name, "[x, y]" in canvas
// pixels, or "" when it is not on screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lopkin_locate(const char* name) {
    static std::string text;
    float x = 0, y = 0;
    const auto& locate = eng::uiObjectLocator();
    text = eng::running() && name && locate && locate(name, x, y) ? nlohmann::json::array({x, y}).dump() : "";
    return text.c_str();
}

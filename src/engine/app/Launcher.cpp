#include "engine/app/Launcher.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Headless.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/Atlas.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

namespace {

int usageError(const std::string& what) {
    std::fprintf(stderr, "lopkin: %s\n(lopkin --help lists the options)\n", what.c_str());
    return kExitUsage;
}

// Decoded atlas pages and the textures of a software GL are megabytes each
// and come and go with scenes. glibc would keep such blocks in its heap
// once one has been freed (its threshold follows the largest freed block),
// so the memory of a scene stayed with the game after it; a fixed threshold
// hands every block this large back to the system when it is freed.
void largeBlocksFromTheSystem() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

uint64_t clockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int play(const CommandLine& cl, const Engine::SceneFactory& factory, const std::string& title) {
    HeadlessOptions headless;
    if (!cl.input.empty()) headless.script = InputScript::load(cl.input);  // throws UsageError
    std::error_code ec;
    if (!cl.sceneFile.empty() && !std::filesystem::is_regular_file(cl.sceneFile, ec)) {
        const char* what = std::filesystem::is_directory(cl.sceneFile, ec) ? "is a folder, not a file"
                           : std::filesystem::exists(cl.sceneFile, ec)      ? "is not a regular file"
                                                                            : "no such file";
        throw UsageError("--scene-file \"" + cl.sceneFile + "\": " + what);
    }
    // Temporary files of a write that was cut short (a crash, a kill) are
    // never read; left alone they would pile up.
    removeStaleTemporaries(dataDir());
    largeBlocksFromTheSystem();

    Random::seed(cl.seed.value_or(cl.headless ? kHeadlessSeed : clockSeed()));

    if (cl.headless) audio::setOutputEnabled(false);  // a headless run plays its sounds silently
    // A window shows the first scene as soon as it can: its art decodes in
    // the background while the scene starts and the window opens.
    if (!cl.headless && atlas().loadIndex()) atlas().setPrefetch(true);
    // A browser keeps the engine after this returns (App.h).
    auto engine = std::make_unique<Engine>();
    engine->setSceneFactory(cl.sceneSeed ? seedingEachScene(factory, *cl.sceneSeed) : factory);
    // A file by its whole path, so that a restart reads the same file.
    std::string file = cl.sceneFile;
    if (!file.empty())
        if (std::filesystem::path whole = std::filesystem::absolute(file, ec); !ec) file = whole.string();
    const std::string first = !file.empty() ? file : !cl.scene.empty() ? cl.scene : kFirstScene;
    try {
        engine->loadSceneNow(first);
    } catch (const LoadError& e) {
        std::fprintf(stderr, "lopkin: cannot load scene \"%s\": %s\n", first.c_str(), e.what());
        return kExitFailure;
    }

    int code = kExitOk;
    if (cl.headless) {
        headless.fps = cl.fps;
        headless.seconds = cl.seconds;
        headless.frames = cl.frames;
        headless.trace = cl.trace;
        headless.sceneLog = cl.sceneLog;
        headless.dump = cl.dump;
        headless.screenshot = cl.screenshot;
        code = runHeadless(*engine, headless);
    } else {
        AppOptions app;
        app.title = title;
        // The phone may end the app once it is in the background: keep what
        // is pending on disk.
        auto previous = onAppBackground;
        onAppBackground = [previous] {
            if (previous) previous();
            Preferences::save();
        };
        app.screenshot = cl.screenshot;
        app.seconds = cl.seconds;
        app.frames = cl.frames;
        app.stats = cl.stats;
        if (!cl.input.empty()) {
            app.replay = true;
            app.script = headless.script;
            app.fps = cl.fps;
        }
        code = runWindowed(std::move(engine), app);
    }
    // Preferences are written as they change; this retries a failed write.
    if (!Preferences::save() && code == kExitOk) code = kExitFailure;
    return code;
}

}  // namespace

Engine::SceneFactory seedingEachScene(Engine::SceneFactory factory, uint64_t seed) {
    return [factory = std::move(factory), seed](const std::string& name) {
        Random::seed(seed);
        clock().physicsAccumulator = 0;
        return factory(name);
    };
}

int launch(const std::vector<std::string>& args, const Engine::SceneFactory& factory, const std::string& title) {
    try {
        setUpPlatform();
        CommandLine cl = CommandLine::parse(args);
        if (cl.help) {
            std::fputs(usage().c_str(), stdout);
            return kExitOk;
        }
        setCommandLine(cl);
        if (!cl.dataDir.empty() && !setDataDir(cl.dataDir)) return kExitUsage;
        if (!cl.command.empty()) return (*findCommand(cl.command))(cl);
        return play(cl, factory, title);
    } catch (const UsageError& e) {
        return usageError(e.what());
    }
}

}  // namespace eng

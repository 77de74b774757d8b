// Feeds a level and its tileset, made from arbitrary bytes, through the
// loader as the game loads a level file, then plays a few frames of it. The
// bytes up to the first NUL are the map, the rest its tileset "tiles.tsj"
// beside it. A LoadError is the loader doing its job; a crash, a sanitizer
// report, a Box2D assertion or any other exception is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/io/AssetFiles.h"
#include "engine/io/Errors.h"
#include "engine/io/Files.h"
#include "engine/loader/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Registry.h"
#include "game/Registration.h"

namespace {

constexpr int kFrames = 3;
constexpr float kFrame = 1.0f / 60.0f;

std::string folder;
eng::Engine* engine = nullptr;

void write(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    char scratch[] = "/tmp/lopkin-level-fuzz-XXXXXX";
    if (!mkdtemp(scratch)) {
        std::perror("level fuzzer: no scratch folder");
        std::abort();
    }
    folder = scratch;
    eng::setAssetRoots({LOPKIN_FUZZ_ASSETS});  // the templates, layers and animators of the sources
    eng::setDataDir(folder + "/data");  // the levels' spawners read and write a save file
    game::registerGame(eng::registry());
    engine = new eng::Engine();
    eng::SceneLoader::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t cut = bytes.find('\0');
    write(folder + "/level.tmj", bytes.substr(0, cut));
    write(folder + "/tiles.tsj", cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + 1));
    try {
        engine->setScene(eng::SceneLoader::loadFile({folder + "/level.tmj", eng::FileOrigin::Disk}));
        for (int i = 0; i < kFrames; ++i) engine->frame(kFrame);
    } catch (const eng::LoadError&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "level loader: not a LoadError: %s\n", e.what());
        std::abort();
    }
    engine->setScene(std::make_unique<eng::Scene>("Empty"));
    return 0;
}

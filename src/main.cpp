// Lopkin's Rescue: see `lopkin --help`.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/Registration.h"
#include "engine/Engine.h"
#include "engine/Launcher.h"
#include "engine/Registry.h"

namespace {

// Scenes come from the data loader's factory once it is part of the build;
// until then every scene name is reported as unreadable.
eng::Engine::SceneFactory sceneFactory() {
    return [](const std::string& name) -> std::unique_ptr<eng::Scene> {
        throw eng::LoadError("this build has no scene loader to read \"" + name + "\"");
    };
}

}  // namespace

int main(int argc, char** argv) {
    try {
        core::registerGame(eng::registry());
        return eng::launch(std::vector<std::string>(argv + 1, argv + argc), sceneFactory());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lopkin: %s\n", e.what());
        return 1;
    }
}

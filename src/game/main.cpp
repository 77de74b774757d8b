// Lopkin's Rescue: see `lopkin --help`.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "engine/app/Launcher.h"
#include "engine/loader/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Registry.h"
#include "game/Registration.h"

// Registration must come before launch, and both sit inside the try so that an exception from
// either is printed and becomes exit code 1.
int main(int argc, char** argv) {
    try {
        game::registerGame(eng::registry());
        // Starting at argv + 1 leaves out the program name.
        return eng::launch(std::vector<std::string>(argv + 1, argv + argc), eng::makeSceneFactory(), "Lopkin's Rescue");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lopkin: %s\n", e.what());
        return 1;
    }
}

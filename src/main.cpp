// Lopkin's Rescue: see `lopkin --help`.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/Registration.h"
#include "engine/Engine.h"
#include "engine/Launcher.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"

// Registration comes before the scene factory is made and the engine launched. The arguments
// passed on leave out the program name, and a standard exception ends the run with a message and
// exit code 1.
int main(int argc, char** argv) {
    try {
        core::registerGame(eng::registry());
        return eng::launch(std::vector<std::string>(argv + 1, argv + argc), eng::makeSceneFactory(), "Lopkin's Rescue");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lopkin: %s\n", e.what());
        return 1;
    }
}

#pragma once
// From the command line to a running game: data folder, seed, first scene,
// then a window or a headless run, or a registered command.
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/runtime/Engine.h"

namespace eng {

// The seed of a headless run without --seed, so that CI runs repeat.
constexpr uint64_t kHeadlessSeed = 1;
// The scene a run starts with unless told otherwise.
constexpr const char* kFirstScene = "MainScreen";

// The factory, seeding the random generator with `seed` and counting the
// physics steps afresh before each scene is built: every scene, a level
// reached after others or one reloaded after a death, then plays as a run
// started at it with --seed would (--scene-seed).
Engine::SceneFactory seedingEachScene(Engine::SceneFactory factory, uint64_t seed);

// args excludes the program name. Messages go to stderr, --help to stdout.
// Returns the exit code (kExitOk, kExitFailure, kExitUsage). title names
// the window.
int launch(const std::vector<std::string>& args, const Engine::SceneFactory& factory,
           const std::string& title = "");

}  // namespace eng

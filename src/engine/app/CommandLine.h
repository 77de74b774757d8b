#pragma once
// The command line of the game:
//
//   lopkin [--data-dir DIR] [--scene NAME | --scene-file FILE.tmj] [--headless] [--fps N] [--seed N]
//          [--scene-seed N] [--input SCRIPT] [--seconds S | --frames N] [--trace FILE.jsonl]
//          [--scene-log FILE] [--dump FILE.json] [--screenshot FILE.png] [--stats FILE.json]
//   lopkin COMMAND... [--data-dir DIR]      (commands the game registers, e.g. "save show")
//
// Options take their value as the next word or after "=" (--fps=30).
// Mistakes are UsageErrors that name the option; the program exits with 2.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Errors.h"

namespace eng {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

class CommandLine {
public:
    // Throws UsageError. args excludes the program name.
    static CommandLine parse(const std::vector<std::string>& args);

    std::string command;  // "save show", or "" to play
    bool help = false;

    std::string dataDir;
    std::string scene;      // scene name; "" with neither --scene nor --scene-file
    std::string sceneFile;  // a level or scene file to load directly
    bool headless = false;
    int fps = 60;
    std::optional<uint64_t> seed;
    // Each scene that comes in starts as a run started at it would: seeded
    // with this, its physics steps counted afresh.
    std::optional<uint64_t> sceneSeed;
    std::string input;  // input script
    double seconds = 0;  // 0: no time limit
    long frames = 0;     // 0: no frame limit
    std::string trace;
    std::string sceneLog;  // "FRAME TIME NAME" for each scene that comes in
    std::string dump;
    std::string screenshot;
    std::string stats;  // a window run's figures (FrameStats)

    // Options that other parts of the game registered (registerOption).
    bool has(const std::string& option) const { return extra.count(option) > 0; }
    std::string value(const std::string& option) const;
    std::map<std::string, std::string> extra;  // option -> value ("" for a flag)
};

// An option the engine does not know itself ("--no-adverts"). Register
// before the command line is parsed. valueName "" makes it a flag.
void registerOption(const std::string& name, const std::string& valueName, const std::string& help);

// A command of one or more words ("save show") run instead of the game; it
// returns the exit code. The game registers its commands at start.
using Command = std::function<int(const CommandLine&)>;
void registerCommand(const std::string& words, Command run);
const Command* findCommand(const std::string& words);

// The text that --help prints.
std::string usage();

// The command line this process was started with (empty defaults until the
// launcher has parsed it).
const CommandLine& commandLine();
void setCommandLine(const CommandLine& line);

}  // namespace eng

/*
 * Turns the program's arguments into a CommandLine, using a table of the engine's own options and
 * two registries, for options and commands, that the game fills beforehand. parse reads the
 * leading words as a command, then the options, and checks the combinations last, when the full
 * set is known. Built-in options write to their fields through a setter, while registered ones
 * land in the extra map. The usage text draws on the same tables. The registries and the process's
 * command line are function-local statics, created at first use.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace eng {

namespace {

constexpr int kMaxFps = 1000;
// A year of play: far beyond any run, and its frame count at kMaxFps fits a long.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;

// One row of the option table. Rows are filled by position, so a new field belongs at the end,
// with a default, or the existing rows shift.
struct Option {
    std::string name;
    std::string valueName;  // "" for a flag
    std::string help;
    bool headlessOnly = false;
    std::function<void(CommandLine&, const std::string&)> set;  // null for registered ones
    bool windowOnly = false;
};

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Succeeds only if the entire text is one number that fits T. For "30fps" from_chars stops at the
// 'f', so the end pointer falls short and the result is false. Unsigned types refuse a minus sign,
// which is how "-1" fails as a seed.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty() || text[0] == '+') return false;
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

const std::vector<Option>& builtIn() {
    static const std::vector<Option> options = {
        {"--data-dir", "DIR", "folder for preferences and the save file (created if missing)", false,
         [](CommandLine& c, const std::string& v) { c.dataDir = v; }},
        {"--scene", "NAME", "start at this scene instead of \"MainScreen\"", false,
         [](CommandLine& c, const std::string& v) { c.scene = v; }},
        {"--scene-file", "FILE", "start with this level (.tmj) or scene (.json) file", false,
         [](CommandLine& c, const std::string& v) { c.sceneFile = v; }},
        {"--headless", "", "run without a window, at a fixed frame rate", false,
         [](CommandLine& c, const std::string&) { c.headless = true; }},
        {"--fps", "N", "frames per second of a headless run or a replay (default 60)", false,
         [](CommandLine& c, const std::string& v) {
             if (!parseNumber(v, c.fps) || c.fps < 1 || c.fps > kMaxFps)
                 throw UsageError("--fps needs a whole number from 1 to " + std::to_string(kMaxFps) + ", not " +
                                  quoted(v));
         }},
        {"--seed", "N", "seed of the random generator (a whole number from 0)", false,
         [](CommandLine& c, const std::string& v) {
             // Read into a plain number first, as the field is optional: a given seed of 0 stays
             // distinct from no seed.
             uint64_t s = 0;
             if (!parseNumber(v, s)) throw UsageError("--seed needs a whole number from 0, not " + quoted(v));
             c.seed = s;
         }},
        {"--scene-seed", "N", "seed the random generator with N as each scene comes in (levels replay one after another)",
         false,
         [](CommandLine& c, const std::string& v) {
             uint64_t s = 0;
             if (!parseNumber(v, s)) throw UsageError("--scene-seed needs a whole number from 0, not " + quoted(v));
             c.sceneSeed = s;
         }},
        {"--input", "SCRIPT", "input script of a headless run, or of a replay in a window", false,
         [](CommandLine& c, const std::string& v) { c.input = v; }},
        {"--seconds", "S", "stop after this many seconds", false,
         [](CommandLine& c, const std::string& v) {
             // from_chars also reads "inf" and "nan" as doubles. NaN would pass both range
             // comparisons, so isfinite has to refuse it.
             if (!parseNumber(v, c.seconds) || !std::isfinite(c.seconds) || c.seconds <= 0 ||
                 c.seconds > kMaxSeconds)
                 throw UsageError("--seconds needs a number of seconds above 0 and at most " +
                                  std::to_string(static_cast<long>(kMaxSeconds)) + " (a year), not " + quoted(v));
         }},
        {"--frames", "N", "stop after this many frames", false,
         [](CommandLine& c, const std::string& v) {
             if (!parseNumber(v, c.frames) || c.frames < 1)
                 throw UsageError("--frames needs a whole number above 0, not " + quoted(v));
         }},
        {"--trace", "FILE", "write one JSON line per frame of a headless run", true,
         [](CommandLine& c, const std::string& v) { c.trace = v; }},
        {"--scene-log", "FILE", "write the frame and name of each scene of a headless run as it comes in", true,
         [](CommandLine& c, const std::string& v) { c.sceneLog = v; }},
        {"--dump", "FILE", "write the last frame of a headless run as JSON", true,
         [](CommandLine& c, const std::string& v) { c.dump = v; }},
        {"--screenshot", "FILE", "write a picture of the game (PNG)", false,
         [](CommandLine& c, const std::string& v) { c.screenshot = v; }},
        {"--stats", "FILE", "write the window's figures at the end (JSON: CPU per frame, overdraw, memory)", false,
         [](CommandLine& c, const std::string& v) { c.stats = v; }, true},
    };
    return options;
}

std::vector<Option>& registered() {
    static std::vector<Option> options;
    return options;
}

std::map<std::string, Command>& commands() {
    static std::map<std::string, Command> c;
    return c;
}

// The engine's options, then the registered ones.
std::vector<const Option*> allOptions() {
    // The pointers lead into the two tables. Registering a new option can move the registered
    // ones, so such a list must not be kept across a registration.
    std::vector<const Option*> all;
    for (auto& o : builtIn()) all.push_back(&o);
    for (auto& o : registered()) all.push_back(&o);
    return all;
}

// The engine's options come first in the search, so a registered option with a built-in name is
// never the one found.
const Option* findOption(const std::string& name) {
    for (const Option* o : allOptions())
        if (o->name == name) return o;
    return nullptr;
}

CommandLine& current() {
    static CommandLine c;
    return c;
}

}  // namespace

// Throws at the first mistake, so a caller gets either a complete, consistent result or none.
// Options and commands must be registered before this runs, since unknown names are errors.
CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine c;
    size_t i = 0;

    std::string words;
    // Words before the first dash are joined by single spaces: "save" "show" becomes "save show",
    // the key the command was registered under. A command after an option is not recognised.
    for (; i < args.size() && !args[i].starts_with("-"); ++i) words += (words.empty() ? "" : " ") + args[i];
    if (!words.empty()) {
        if (!findCommand(words)) throw UsageError("unknown command " + quoted(words));
        c.command = words;
    }

    std::set<std::string> seen;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help only sets a flag and parsing goes on, so a mistake elsewhere on the line still
        // throws. It is not entered in seen, and may therefore be repeated or follow a command.
        if (arg == "--help" || arg == "-h") {
            c.help = true;
            continue;
        }
        if (!arg.starts_with("--")) throw UsageError("unexpected argument " + quoted(arg));
        // Only the first '=' splits, so a value may hold more of them. Without one, eq is npos and
        // substr yields the whole argument as the name.
        size_t eq = arg.find('=');
        std::string name = arg.substr(0, eq);
        const Option* opt = findOption(name);
        if (!opt) throw UsageError("unknown option " + name);
        if (!seen.insert(name).second) throw UsageError("option " + name + " is given twice");

        std::string value;
        if (opt->valueName.empty()) {
            if (eq != std::string::npos) throw UsageError("option " + name + " takes no value");
        } else if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // The next word is taken unless it starts with two dashes. A single dash is let
            // through, so "--seconds -5" reaches the setter and gets its message about the range;
            // a value that starts with "--" has to be written after '='.
            value = args[++i];
        } else {
            throw UsageError("option " + name + " needs a value (" + opt->valueName + ")");
        }
        // Catches "--scene=" as well as an empty next word.
        if (!opt->valueName.empty() && value.empty())
            throw UsageError("option " + name + " needs a value (" + opt->valueName + ")");

        // A registered flag is stored with an empty value; its presence in the map is what has()
        // reports.
        if (opt->set) opt->set(c, value);
        else c.extra[name] = value;
    }

    // A command returns here, before the checks that concern playing.
    if (!c.command.empty()) {
        for (auto& name : seen)
            if (name != "--data-dir") throw UsageError(quoted(c.command) + " takes no option " + name);
        return c;
    }
    if (seen.count("--scene") && seen.count("--scene-file"))
        throw UsageError("use --scene or --scene-file, not both");
    if (seen.count("--seconds") && seen.count("--frames")) throw UsageError("use --seconds or --frames, not both");
    // Checked after the loop so that order does not matter: "--trace f --headless" is as good as
    // the reverse. Each name in seen has already been found once, so the lookup cannot give null.
    for (auto& name : seen) {
        const Option* o = findOption(name);
        if (!c.headless && o->headlessOnly) throw UsageError("option " + name + " works only with --headless");
        if (c.headless && o->windowOnly) throw UsageError("option " + name + " works only in a window");
    }
    return c;
}

// Gives "" both for an option that is absent and for a flag that is set; has() tells them apart.
std::string CommandLine::value(const std::string& option) const {
    auto it = extra.find(option);
    return it == extra.end() ? std::string() : it->second;
}

void registerOption(const std::string& name, const std::string& valueName, const std::string& help) {
    // Registering again (a second game set-up in one process) updates it.
    for (auto& o : registered())
        if (o.name == name) {
            o.valueName = valueName;
            o.help = help;
            return;
        }
    // The null setter is what makes parse store the value in extra.
    registered().push_back({name, valueName, help, false, nullptr});
}

// Registering the same words again replaces the earlier command.
void registerCommand(const std::string& words, Command run) { commands()[words] = std::move(run); }

// The pointer stays valid while other commands are registered, because map entries do not move.
const Command* findCommand(const std::string& words) {
    auto it = commands().find(words);
    return it == commands().end() ? nullptr : &it->second;
}

// The synopsis of the engine's options is written by hand, so a new row in builtIn needs adding
// here too; the list under "options:" follows the table by itself.
std::string usage() {
    std::string u =
        "usage: lopkin [--data-dir DIR] [--scene NAME | --scene-file FILE.tmj] [--headless] [--fps N] [--seed N]\n"
        "              [--scene-seed N] [--input SCRIPT] [--seconds S | --frames N] [--trace FILE.jsonl]\n"
        "              [--scene-log FILE] [--dump FILE.json] [--screenshot FILE.png] [--stats FILE.json]";
    for (auto& o : registered()) u += " [" + o.name + (o.valueName.empty() ? "" : " " + o.valueName) + "]";
    u += "\n";
    for (auto& [words, run] : commands()) u += "       lopkin " + words + " [--data-dir DIR]\n";
    u += "\noptions:\n";
    for (const Option* o : allOptions()) {
        std::string head = "  " + o->name + (o->valueName.empty() ? "" : " " + o->valueName);
        // Pads the help texts to column 24: "  --fps N" has 9 characters and gains 15 spaces. A
        // head longer than 22 still gets two spaces after it.
        head.resize(std::max<size_t>(head.size() + 2, 24), ' ');
        u += head + o->help + "\n";
    }
    return u;
}

const CommandLine& commandLine() { return current(); }
// Assigns into the one shared object, so references from commandLine() see the new values.
void setCommandLine(const CommandLine& line) { current() = line; }

}  // namespace eng

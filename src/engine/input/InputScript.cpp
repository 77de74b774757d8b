/*
 * Reads an input script into a list of events, checking it in full before anyone plays it. parse()
 * and load() only supply a stream; read() does the work, line by line, and then makes a second
 * pass over the finished list to pair up touches. The first mistake throws UsageError with file
 * and line, so a caller gets either a whole valid script or none.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/io/Errors.h"

namespace eng {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Accepts the text only if all of it is one finite number: "1.5s" stops before the end and fails,
// and "inf" and "nan", which from_chars can read, fall to isfinite. A leading '+' is refused up
// front.
bool number(const std::string& text, double& out) {
    if (text.empty() || text[0] == '+') return false;
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && std::isfinite(out);
}

}  // namespace

std::string InputScript::where(const ScriptEvent& e) const { return file_ + ":" + std::to_string(e.line); }

InputScript InputScript::parse(const std::string& text, const std::string& file) {
    std::istringstream in(text);
    return read(in, file);
}

InputScript InputScript::read(std::istream& in, const std::string& file) {
    InputScript script;
    script.file_ = file;
    std::string line;
    double previous = 0;
    int previousLine = 0;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        // Always throws, so the code after a failed check can rely on what was checked, such as
        // w[1] being there.
        auto fail = [&](const std::string& what) {
            throw UsageError(file + ":" + std::to_string(lineNo) + ": " + what);
        };
        // The cut comes before the line is split, so '#' starts a comment even in the middle of a
        // word, and no object name can contain one.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (w.size() < 2) fail("expected \"TIME VERB ARGS\", found \"" + w[0] + "\"");

        ScriptEvent e;
        e.line = lineNo;
        if (!number(w[0], e.time) || e.time < 0)
            fail("the time must be a number of seconds from 0, not \"" + w[0] + "\"");
        // A script is read as it is played: a time before the last one is a slip.
        if (e.time < previous)
            fail("the time " + w[0] + " is before the time of line " + std::to_string(previousLine));
        // Equal times pass the check above, so several events can share one moment; they keep the
        // order of their lines.
        previous = e.time;
        previousLine = lineNo;
        const std::string& verb = w[1];
        size_t args = w.size() - 2;

        if (verb == "press" || verb == "release" || verb == "tap") {
            if (args != 1) fail(verb + " needs one key");
            e.verb = verb == "press" ? ScriptEvent::Verb::Press
                     : verb == "release" ? ScriptEvent::Verb::Release
                                         : ScriptEvent::Verb::Tap;
            // Key::Count doubles as "no such key", so it must be caught here and not reach the
            // event list.
            e.key = keyFromName(w[2]);
            if (e.key == Key::Count) fail("unknown key \"" + w[2] + "\" (keys: " + keyNameList() + ")");
        } else if (verb == "touch") {
            // The last word is the direction and all words between it and the verb are the name.
            // In "2.5 touch Jump Button down" the words at 2 and 3 give "Jump Button"; several
            // spaces in a row become one.
            if (args < 2 || (w.back() != "down" && w.back() != "up"))
                fail("touch needs an object name and \"down\" or \"up\"");
            e.verb = ScriptEvent::Verb::Touch;
            e.down = w.back() == "down";
            // Object names may hold spaces.
            for (size_t i = 2; i + 1 < w.size(); ++i) e.object += (i > 2 ? " " : "") + w[i];
        } else if (verb == "joystick") {
            double x = 0, y = 0;
            // number() runs before the range checks, so x and y are compared only once they have
            // been read.
            if (args != 2 || !number(w[2], x) || !number(w[3], y) || std::fabs(x) > 1 || std::fabs(y) > 1)
                fail("joystick needs X and Y, each from -1 to 1");
            e.verb = ScriptEvent::Verb::Joystick;
            e.x = static_cast<float>(x);
            e.y = static_cast<float>(y);
        } else if (verb == "app") {
            if (args != 1 || (w[2] != "focus-lost" && w[2] != "background"))
                fail("app needs \"focus-lost\" or \"background\"");
            e.verb = ScriptEvent::Verb::App;
            e.app = w[2];
        } else {
            fail("unknown verb \"" + verb + "\" (press, release, tap, touch, joystick, app)");
        }
        script.events_.push_back(e);
    }

    // A finger is either on an object or not.
    std::map<std::string, int> touching;  // object -> line of its "down"
    // Each object is tracked by itself, so different objects may be touched at the same time. A
    // touch still down at the end of the script is accepted.
    for (const ScriptEvent& e : script.events_) {
        if (e.verb != ScriptEvent::Verb::Touch) continue;
        auto it = touching.find(e.object);
        if (e.down && it != touching.end())
            throw UsageError(script.where(e) + ": \"" + e.object + "\" is touched already (line " +
                             std::to_string(it->second) + ")");
        if (!e.down && it == touching.end())
            throw UsageError(script.where(e) + ": \"" + e.object + "\" is not touched");
        // The line is kept so that a second "down" can point back to the first.
        if (e.down) touching[e.object] = e.line;
        else touching.erase(it);
    }
    return script;
}

InputScript InputScript::load(const std::string& path) {
    // Line by line: a long script costs its events, not its text as well.
    std::error_code ec;
    // Passing ec keeps a failed query from throwing its own exception; a path that can't be
    // examined goes on to the open below, which reports it.
    if (std::filesystem::is_directory(path, ec)) throw UsageError("input script \"" + path + "\" is a folder");
    // Checked before opening, since opening a pipe could wait for a writer. A missing path is let
    // through and gets the "cannot read" message.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        throw UsageError("input script \"" + path + "\" is not a regular file");
    std::ifstream in(path);
    if (!in) throw UsageError("cannot read input script \"" + path + "\"");
    return read(in, path);
}

}  // namespace eng

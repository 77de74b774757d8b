/*
 * Parses a plan file line by line into the rules that the autopilot later fires in the order they
 * were read. Each line loses its comment, is cut at its first colon, and has its conditions split
 * at "&" and its actions at ",". The first bad line throws with its path and line number, so a
 * caller gets either the whole plan or none of it.
 */
#include "tools/autopilot/Plan.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace autopilot {

namespace {

const std::set<std::string> kConditions = {"x>=", "x<=", "y>=", "y<=", "t>=", "after", "grounded",
                                           "near", "far", "state", "gone", "below", "above", "coming"};

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

std::vector<Rule> readPlan(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::vector<Rule> rules;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        const std::string where = path + ":" + std::to_string(n) + ": ";
        // The comment goes first, so a colon, "&" or comma after "#" is never parsed. Blank and
        // comment lines still count in n, which keeps reported line numbers true to the file.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (words(line).empty()) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) throw std::runtime_error(where + "a rule is CONDITION : ACTIONS");
        Rule r;
        r.line = n;
        std::istringstream conditions(line.substr(0, colon));
        for (std::string c; std::getline(conditions, c, '&');) {
            std::vector<std::string> w = words(c);
            if (w.empty() || !kConditions.count(w[0])) throw std::runtime_error(where + "unknown condition");
            // Arguments stay as text here; the Pilot turns them into numbers each time it tests
            // the condition.
            r.conditions.push_back({w[0], {w.begin() + 1, w.end()}});
        }
        std::istringstream actions(line.substr(colon + 1));
        for (std::string a; std::getline(actions, a, ',');) {
            std::vector<std::string> w = words(a);
            if (w.empty()) continue;  // a rule may only wait
            if (w.size() != 2) throw std::runtime_error(where + "an action is VERB KEY");
            Action act;
            if (w[0] == "press") act.verb = Action::Verb::Press;
            else if (w[0] == "release") act.verb = Action::Verb::Release;
            else if (w[0] == "tap") act.verb = Action::Verb::Tap;
            else throw std::runtime_error(where + "unknown verb " + w[0]);
            act.key = eng::keyFromName(w[1]);
            // Key::Count stands for no key, and is refused here so that it never reaches a rule.
            if (act.key == eng::Key::Count) throw std::runtime_error(where + "unknown key " + w[1]);
            r.actions.push_back(act);
        }
        rules.push_back(std::move(r));
    }
    return rules;
}

}  // namespace autopilot

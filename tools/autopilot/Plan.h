#pragma once
// A plan for the autopilot: rules taken one after another, each waiting for
// its condition and then pressing keys.
//
//   # comment
//   x>= 12.5      : press Right
//   after 0.5     : tap Space
//   near Wolf 3   : press Space
//   after 0.55    : release Space
//
// Conditions: x>= N, x<= N, y>= N, y<= N (the hero's position), t>= N
// (seconds into the run), after S (seconds since the rule before fired),
// grounded (the hero stands on something), near NAME D and far NAME D (an
// active object of that name within, or beyond, D units sideways of the
// hero), state NAME STATE (its animator's state), gone NAME (no active object
// of that name), below NAME Y and above NAME Y (that object is at or below,
// or at or above, height Y), coming NAME D (any active object of that name,
// such as a thrown bucket, within D units of the hero and nearer than a frame
// before).
// Conditions joined by "&" must all hold. Actions, joined by commas: press K,
// release K, tap K (down this frame, up the next), with the keys of input
// scripts; a rule without actions only waits.
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace autopilot {

struct Action {
    enum class Verb { Press, Release, Tap } verb = Verb::Press;
    eng::Key key = eng::Key::Count;
};

struct Condition {
    std::string kind;  // first word: x>=, after, near, ...
    std::vector<std::string> args;
};

struct Rule {
    std::vector<Condition> conditions;  // all must hold
    std::vector<Action> actions;
    int line = 0;
};

// Throws std::runtime_error "file:line: what is wrong".
std::vector<Rule> readPlan(const std::string& path);

}  // namespace autopilot

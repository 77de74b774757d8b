/*
 * Turns JSON into AnimatorController objects and keeps one shared controller per name. fromJson()
 * reads parameters, then states, then transitions, because transitions refer to both by name and
 * are stored with indices, so the name maps must be filled first. ControllerReader checks each
 * value and carries its path, so a bad field ends the whole read with a LoadError.
 * animatorController() returns the kept controller or reads and parses the file, storing the
 * result only once parsing has succeeded.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/io/AssetFiles.h"
#include "engine/io/Errors.h"
#include "engine/io/JsonText.h"

namespace eng {

using nlohmann::json;

namespace {

constexpr float kDefaultFrameRate = 12;
// As a transition's "from" this means any state; readStates() refuses it as a state name so the
// two cannot be confused.
constexpr const char* kAnyStateName = "*";

// Keeps messages short: text of up to 40 characters stays whole, and longer text becomes its first
// 37 plus three dots, 40 again.
std::string shortJson(const json& v) {
    std::string s = v.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Reads one controller document; every complaint names the file and the
// path of the field ("states[2].frameRate").
class ControllerReader {
public:
    // The file name only goes into messages; nothing is opened here.
    explicit ControllerReader(std::string file) : file_(std::move(file)) {}

    // With file "a.json" and path "states[0].speed" the message starts "a.json: states[0].speed:
    // "; an empty path, meaning the document itself, leaves the middle part out. Being noreturn,
    // it lets callers end a function or a switch case with it.
    [[noreturn]] void fail(const std::string& at, const std::string& what) const {
        throw LoadError(file_ + ": " + (at.empty() ? "" : at + ": ") + what);
    }

    // Catches misspelt optional fields, such as "framerate", which would otherwise silently leave
    // the default in place. Call object() first: the keys exist only on a JSON object.
    void onlyKeys(const json& obj, const std::string& at, std::initializer_list<const char*> allowed) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (const char* k : allowed) known = known || it.key() == k;
            if (!known) fail(join(at, it.key()), "unknown field");
        }
    }

    // Returns the value it was given, so a check can wrap an expression; the reference lives only
    // as long as the document.
    const json& object(const json& v, const std::string& at) const {
        if (!v.is_object()) fail(at, "expects an object {...}, got " + shortJson(v));
        return v;
    }

    const json& array(const json& v, const std::string& at) const {
        if (!v.is_array()) fail(at, "expects a list [...], got " + shortJson(v));
        return v;
    }

    // An empty name is refused too, since Animator::currentStateName() returns "" to mean no
    // state.
    std::string name(const json& v, const std::string& at) const {
        if (!v.is_string() || v.get<std::string>().empty()) fail(at, "expects a name, got " + shortJson(v));
        return v.get<std::string>();
    }

    const json& required(const json& obj, const char* key, const std::string& at) const {
        // The test must come first: operator[] on a const JSON object has undefined behaviour when
        // the key is absent.
        if (!obj.contains(key)) fail(join(at, key), "is missing");
        return obj[key];
    }

    float number(const json& v, const std::string& at) const {
        // JSON text cannot write NaN or infinity, but a document built in code and passed to
        // fromJson() can hold them.
        if (!v.is_number() || !std::isfinite(v.get<double>())) fail(at, "expects a number, got " + shortJson(v));
        return v.get<float>();
    }

    int integer(const json& v, const std::string& at) const {
        // Tests the stored kind of number, not its value, so 3.0 is refused where 3 is accepted.
        if (!v.is_number_integer()) fail(at, "expects a whole number, got " + shortJson(v));
        return v.get<int>();
    }

    bool boolean(const json& v, const std::string& at) const {
        if (!v.is_boolean()) fail(at, "expects true or false, got " + shortJson(v));
        return v.get<bool>();
    }

    // join("states[2]", "speed") gives "states[2].speed", and an empty path gives just the key;
    // item("states", 2) gives "states[2]".
    static std::string join(const std::string& at, const std::string& key) { return at.empty() ? key : at + "." + key; }
    static std::string item(const std::string& at, size_t i) { return at + "[" + std::to_string(i) + "]"; }

private:
    std::string file_;
};

ParameterType parameterType(const ControllerReader& r, const json& v, const std::string& at) {
    static const std::map<std::string, ParameterType> types{{"bool", ParameterType::Bool},
                                                            {"float", ParameterType::Float},
                                                            {"int", ParameterType::Int},
                                                            {"trigger", ParameterType::Trigger}};
    // A value that is not a string takes the same path as an unknown word; reading it as a string
    // would throw the JSON library's own exception instead of a LoadError.
    auto it = v.is_string() ? types.find(v.get<std::string>()) : types.end();
    if (it == types.end()) r.fail(at, "expects \"bool\", \"float\", \"int\" or \"trigger\", got " + shortJson(v));
    return it->second;
}

// The comparisons a parameter type allows, by their names in the file.
std::vector<std::pair<const char*, ConditionMode>> modesFor(ParameterType type) {
    // Animator::conditionsHold() relies on these pairs. Equals and NotEquals compare the int
    // members there, so offering them for Float would compare numbers that a float parameter never
    // sets.
    switch (type) {
        case ParameterType::Bool: return {{"true", ConditionMode::True}, {"false", ConditionMode::False}};
        case ParameterType::Trigger: return {{"set", ConditionMode::Set}};
        case ParameterType::Float: return {{"greater", ConditionMode::Greater}, {"less", ConditionMode::Less}};
        case ParameterType::Int:
            return {{"greater", ConditionMode::Greater},
                    {"less", ConditionMode::Less},
                    {"equals", ConditionMode::Equals},
                    {"notEquals", ConditionMode::NotEquals}};
    }
    return {};
}

ConditionMode conditionMode(const ControllerReader& r, const json& v, ParameterType type, const std::string& at) {
    std::string allowed;
    for (const auto& [name, mode] : modesFor(type)) {
        // Compares as JSON, so a value of another kind simply does not match: for a Bool parameter
        // the string "true" is accepted and the bare literal true is refused. Names that fail to
        // match build up the list for the message.
        if (v == name) return mode;
        allowed += (allowed.empty() ? "" : ", ") + inQuotes(name);
    }
    r.fail(at, "expects " + allowed + " for this parameter, got " + shortJson(v));
}

std::vector<AnimatorParameter> readParameters(const ControllerReader& r, const json& doc) {
    std::vector<AnimatorParameter> out;
    // Without parameters, transitions can rely only on exit times, because every condition must
    // name a parameter.
    if (!doc.contains("parameters")) return out;
    const json& list = r.array(doc["parameters"], "parameters");
    std::set<std::string> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = ControllerReader::item("parameters", i);
        const json& p = r.object(list[i], at);
        r.onlyKeys(p, at, {"name", "type", "default"});
        AnimatorParameter param;
        param.name = r.name(r.required(p, "name", at), ControllerReader::join(at, "name"));
        param.type = parameterType(r, r.required(p, "type", at), ControllerReader::join(at, "type"));
        // Without a default, the value stays false or 0 from ParameterValue.
        if (p.contains("default")) {
            std::string dat = ControllerReader::join(at, "default");
            const json& d = p["default"];
            switch (param.type) {
                case ParameterType::Bool: param.initial.b = r.boolean(d, dat); break;
                case ParameterType::Float: param.initial.f = r.number(d, dat); break;
                case ParameterType::Int: param.initial.i = r.integer(d, dat); break;
                case ParameterType::Trigger: r.fail(dat, "a trigger starts unset and takes no default");
            }
        }
        // A repeated name would overwrite the earlier index in the name map, leaving the first
        // parameter out of reach by name.
        if (!seen.insert(param.name).second)
            r.fail(ControllerReader::join(at, "name"), "parameter " + inQuotes(param.name) + " is listed twice");
        out.push_back(std::move(param));
    }
    return out;
}

std::vector<AnimatorState> readStates(const ControllerReader& r, const json& doc) {
    std::vector<AnimatorState> out;
    const json& list = r.array(r.required(doc, "states", ""), "states");
    // When the document names no default state, index 0 is used, so there must be a state 0.
    if (list.empty()) r.fail("states", "needs at least one state");
    std::set<std::string> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = ControllerReader::item("states", i);
        const json& s = r.object(list[i], at);
        r.onlyKeys(s, at, {"name", "frames", "frameRate", "loop", "speed"});
        AnimatorState state;
        std::string nat = ControllerReader::join(at, "name");
        state.name = r.name(r.required(s, "name", at), nat);
        if (state.name == kAnyStateName) r.fail(nat, "\"*\" stands for any state and cannot name one");
        if (!seen.insert(state.name).second) r.fail(nat, "state " + inQuotes(state.name) + " is listed twice");

        std::string fat = ControllerReader::join(at, "frames");
        const json& frames = r.array(r.required(s, "frames", at), fat);
        // An empty list would give the state a length of 0, by which Animator::advance() divides,
        // and a frame count of 0, by which the current frame is wrapped.
        if (frames.empty()) r.fail(fat, "needs at least one sprite name");
        for (size_t f = 0; f < frames.size(); ++f)
            state.frames.push_back(r.name(frames[f], ControllerReader::item(fat, f)));

        // Set here for every state read, so the default in AnimatorState has no effect on states
        // from a document.
        state.frameRate = kDefaultFrameRate;
        if (s.contains("frameRate")) {
            std::string rat = ControllerReader::join(at, "frameRate");
            state.frameRate = r.number(s["frameRate"], rat);
            // AnimatorState::length() divides by the rate, so 0 is refused, and a negative rate
            // would give a negative length.
            if (state.frameRate <= 0) r.fail(rat, "expects a number above 0, got " + shortJson(s["frameRate"]));
        }
        if (s.contains("loop")) state.loop = r.boolean(s["loop"], ControllerReader::join(at, "loop"));
        // Speed has no lower limit: 0 holds the frame and a negative value runs the state
        // backwards.
        if (s.contains("speed")) state.speed = r.number(s["speed"], ControllerReader::join(at, "speed"));
        out.push_back(std::move(state));
    }
    return out;
}

AnimatorCondition readCondition(const ControllerReader& r, const json& j, const std::string& at,
                                const AnimatorController& c) {
    r.object(j, at);
    r.onlyKeys(j, at, {"parameter", "mode", "value"});
    AnimatorCondition cond;
    std::string pat = ControllerReader::join(at, "parameter");
    std::string name = r.name(r.required(j, "parameter", at), pat);
    // Needs the controller's parameter map filled already; the condition keeps the index, not the
    // name.
    cond.parameter = c.parameterIndex(name);
    if (cond.parameter < 0) r.fail(pat, "no parameter is named " + inQuotes(name));
    ParameterType type = c.parameters()[static_cast<size_t>(cond.parameter)].type;

    bool numeric = type == ParameterType::Float || type == ParameterType::Int;
    std::string mat = ControllerReader::join(at, "mode");
    // A missing mode is filled in only where one meaning is natural: {"parameter": "grounded"}
    // tests a Bool for true, and the same form tests whether a trigger is set. Numbers must say
    // how they compare.
    if (j.contains("mode")) cond.mode = conditionMode(r, j["mode"], type, mat);
    else if (numeric) r.fail(mat, "is missing (a number parameter needs a comparison)");
    else cond.mode = type == ParameterType::Trigger ? ConditionMode::Set : ConditionMode::True;

    std::string vat = ControllerReader::join(at, "value");
    if (numeric) {
        const json& v = r.required(j, "value", at);
        // Ints go to value and floats to threshold, the member that conditionsHold() reads for
        // each type.
        if (type == ParameterType::Int) cond.value = r.integer(v, vat);
        else cond.threshold = r.number(v, vat);
    } else if (j.contains("value")) {
        // Refused rather than ignored, so a file cannot seem to compare a Bool or a trigger with a
        // number.
        r.fail(vat, "only float and int conditions compare with a value");
    }
    return cond;
}

AnimatorTransition readTransition(const ControllerReader& r, const json& t, const std::string& at,
                                  const AnimatorController& c) {
    r.object(t, at);
    r.onlyKeys(t, at, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
    // Turns a required state name into its index, so the states must have been read and mapped
    // before this runs.
    auto stateNamed = [&](const char* key) {
        std::string kat = ControllerReader::join(at, key);
        std::string n = r.name(r.required(t, key, at), kat);
        int index = c.stateIndex(n);
        if (index < 0) r.fail(kat, "no state is named " + inQuotes(n));
        return index;
    };
    AnimatorTransition tr;
    // When "from" is absent this is false, and stateNamed() then reports the missing field.
    bool fromAny = t.contains("from") && t["from"] == kAnyStateName;
    tr.from = fromAny ? AnimatorTransition::kAnyState : stateNamed("from");
    tr.to = stateNamed("to");

    if (t.contains("exitTime")) {
        std::string eat = ControllerReader::join(at, "exitTime");
        // A separate flag is needed because 0 is a valid exit time and also the default.
        tr.hasExitTime = true;
        tr.exitTime = r.number(t["exitTime"], eat);
        // The unit is plays of the state: for 6 frames at 12 a second, 1 means 0.5 s and 2.5 means
        // 1.25 s.
        if (tr.exitTime < 0) r.fail(eat, "expects a number of 0 or more, got " + shortJson(t["exitTime"]));
    }
    if (t.contains("canTransitionToSelf")) {
        std::string sat = ControllerReader::join(at, "canTransitionToSelf");
        tr.canTransitionToSelf = r.boolean(t["canTransitionToSelf"], sat);
        // Even false is refused here, because Animator::firstReadyTransition() tests the flag only
        // on any-state transitions; a state's own transition back to itself needs no flag.
        if (!fromAny) r.fail(sat, "only transitions from any state (\"*\") take this flag");
    }
    if (t.contains("conditions")) {
        std::string cat = ControllerReader::join(at, "conditions");
        const json& list = r.array(t["conditions"], cat);
        for (size_t k = 0; k < list.size(); ++k)
            tr.conditions.push_back(readCondition(r, list[k], ControllerReader::item(cat, k), c));
    }
    // Such a transition would fire every frame and the state it leaves could
    // never show.
    if (tr.conditions.empty() && !tr.hasExitTime) r.fail(at, "needs conditions or an exitTime");
    return tr;
}

}  // namespace

AnimatorController AnimatorController::parse(const std::string& text, const std::string& file) {
    json doc;
    try {
        doc = parseJsonText(text);
    } catch (const JsonTextError& e) {
        // Rethrown as LoadError, the type Animator::awakeInternal() catches to leave one object
        // unanimated; another type would pass through it.
        throw LoadError(file + ": not valid JSON (" + e.what() + ")");
    }
    return fromJson(doc, file);
}

AnimatorController AnimatorController::fromJson(const json& doc, const std::string& file) {
    ControllerReader r(file);
    r.object(doc, "");
    r.onlyKeys(doc, "", {"parameters", "states", "transitions", "defaultState"});

    AnimatorController c;
    c.file_ = file;
    c.parameters_ = readParameters(r, doc);
    // Position in the file becomes the index that conditions store and that Animator uses for its
    // values.
    for (size_t i = 0; i < c.parameters_.size(); ++i) c.parameterByName_[c.parameters_[i].name] = static_cast<int>(i);
    c.states_ = readStates(r, doc);
    for (size_t i = 0; i < c.states_.size(); ++i) c.stateByName_[c.states_[i].name] = static_cast<int>(i);

    if (doc.contains("defaultState")) {
        std::string name = r.name(doc["defaultState"], "defaultState");
        // Looked up only after the states are mapped; an unknown name is an error, not a fall back
        // to state 0.
        c.defaultState_ = c.stateIndex(name);
        if (c.defaultState_ < 0) r.fail("defaultState", "no state is named " + inQuotes(name));
    }

    // Gives each state a list, empty or not, so t.from can index it directly below.
    c.stateTransitions_.resize(c.states_.size());
    if (doc.contains("transitions")) {
        const json& list = r.array(doc["transitions"], "transitions");
        for (size_t i = 0; i < list.size(); ++i) {
            AnimatorTransition t = readTransition(r, list[i], ControllerReader::item("transitions", i), c);
            // Splitting the list keeps file order within each part, and that order decides which
            // transition wins when several are ready.
            if (t.from == AnimatorTransition::kAnyState) c.anyTransitions_.push_back(std::move(t));
            else c.stateTransitions_[static_cast<size_t>(t.from)].push_back(std::move(t));
        }
    }
    return c;
}

const std::vector<AnimatorTransition>& AnimatorController::transitionsFrom(int state) const {
    static const std::vector<AnimatorTransition> none;
    // An index outside the states, such as -1, yields the empty list.
    if (state < 0 || static_cast<size_t>(state) >= stateTransitions_.size()) return none;
    return stateTransitions_[static_cast<size_t>(state)];
}

int AnimatorController::parameterIndex(const std::string& name) const {
    auto it = parameterByName_.find(name);
    return it == parameterByName_.end() ? -1 : it->second;
}

int AnimatorController::stateIndex(const std::string& name) const {
    auto it = stateByName_.find(name);
    return it == stateByName_.end() ? -1 : it->second;
}

// --- the shared controllers ---------------------------------------------------
namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>>& library() {
    // Built on the first call, so code that runs during static initialisation can use it as well.
    static std::map<std::string, std::shared_ptr<const AnimatorController>> l;
    return l;
}
}  // namespace

std::string animatorControllerPath(const std::string& name) { return "animators/" + name + ".json"; }

std::shared_ptr<const AnimatorController> animatorController(const std::string& name) {
    auto& lib = library();
    auto it = lib.find(name);
    // The kept controller is returned without looking at the file again, so later changes to the
    // file show only after clearAnimatorControllers().
    if (it != lib.end()) return it->second;
    std::string path = animatorControllerPath(name);
    // Stops before the read, which would otherwise look for "animators/.json".
    if (name.empty()) throw LoadError("an animator names no controller");
    std::optional<std::string> text = readData({path, FileOrigin::Assets});
    if (!text) throw LoadError(path + ": no such animator controller");
    auto c = std::make_shared<const AnimatorController>(AnimatorController::parse(*text, path));
    // Reached only when reading and parsing succeeded; after a failure nothing is kept and the
    // next call tries the file again.
    lib[name] = c;
    return c;
}

void addAnimatorController(const std::string& name, AnimatorController controller) {
    // Replaces a controller already held under the name. Animators bound to the old one keep it
    // through their shared pointer; only later lookups get the new one.
    library()[name] = std::make_shared<const AnimatorController>(std::move(controller));
}

// Animators keep the controllers they are bound to. The next lookup by name reads the file again,
// and controllers added in code must be added again.
void clearAnimatorControllers() { library().clear(); }

}  // namespace eng

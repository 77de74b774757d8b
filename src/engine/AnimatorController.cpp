/*
 * Turns JSON documents into checked AnimatorController objects and shares them by name.
 * animatorController looks in the library first, and otherwise reads the asset and hands its text
 * to parse and then fromJson. There a Reader checks every value and throws LoadError at the first
 * complaint. Names of states and parameters become indexes into the controller's lists, so
 * parameters and states are read before the transitions that refer to them.
 */
#include "engine/AnimatorController.h"

#include <cmath>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Files.h"

namespace eng {

using nlohmann::json;

namespace {

constexpr float kDefaultFrameRate = 12;
// Reserved as the "from" of a transition that may start in any state.
constexpr const char* kAnyStateName = "*";

// Keeps complaints short: a dump of more than 40 bytes is cut to 37 plus three dots, so 40 in all.
std::string shortJson(const json& v) {
    std::string s = v.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Reads one controller document; every complaint names the file and the
// path of the field ("states[2].frameRate").
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Always throws, which lets callers use a value straight after its check. An empty `at` means
    // the document itself and leaves the path out; otherwise the text reads like "file:
    // states[2].frameRate: what".
    [[noreturn]] void fail(const std::string& at, const std::string& what) const {
        throw LoadError(file_ + ": " + (at.empty() ? "" : at + ": ") + what);
    }

    // Needs an object, so callers run object() first. Without this check a misspelt optional
    // field, such as "framerate", would be ignored and the default used in silence.
    void onlyKeys(const json& obj, const std::string& at, std::initializer_list<const char*> allowed) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (const char* k : allowed) known = known || it.key() == k;
            if (!known) fail(join(at, it.key()), "unknown field");
        }
    }

    // Hands back the reference it was given, so checks can be nested; it points into the document
    // and lasts only as long as that does.
    const json& object(const json& v, const std::string& at) const {
        if (!v.is_object()) fail(at, "expects an object {...}, got " + shortJson(v));
        return v;
    }

    const json& array(const json& v, const std::string& at) const {
        if (!v.is_array()) fail(at, "expects a list [...], got " + shortJson(v));
        return v;
    }

    std::string name(const json& v, const std::string& at) const {
        if (!v.is_string() || v.get<std::string>().empty()) fail(at, "expects a name, got " + shortJson(v));
        return v.get<std::string>();
    }

    // The test must come first: operator[] on a const json must not be given a key that is absent.
    const json& required(const json& obj, const char* key, const std::string& at) const {
        if (!obj.contains(key)) fail(join(at, key), "is missing");
        return obj[key];
    }

    // Whole numbers pass too, so both 12 and 12.5 are accepted.
    float number(const json& v, const std::string& at) const {
        if (!v.is_number() || !std::isfinite(v.get<double>())) fail(at, "expects a number, got " + shortJson(v));
        return v.get<float>();
    }

    // Goes by how the number is written: 2 passes, 2.0 is refused.
    int integer(const json& v, const std::string& at) const {
        if (!v.is_number_integer()) fail(at, "expects a whole number, got " + shortJson(v));
        return v.get<int>();
    }

    bool boolean(const json& v, const std::string& at) const {
        if (!v.is_boolean()) fail(at, "expects true or false, got " + shortJson(v));
        return v.get<bool>();
    }

    // join("", "states") gives "states" and join("states[2]", "name") gives "states[2].name".
    static std::string join(const std::string& at, const std::string& key) { return at.empty() ? key : at + "." + key; }
    static std::string item(const std::string& at, size_t i) { return at + "[" + std::to_string(i) + "]"; }

private:
    std::string file_;
};

ParameterType parameterType(const Reader& r, const json& v, const std::string& at) {
    static const std::map<std::string, ParameterType> types{{"bool", ParameterType::Bool},
                                                            {"float", ParameterType::Float},
                                                            {"int", ParameterType::Int},
                                                            {"trigger", ParameterType::Trigger}};
    // A value that is not a string counts as not found, so it gets the same complaint as an
    // unknown word and is never read as a string.
    auto it = v.is_string() ? types.find(v.get<std::string>()) : types.end();
    if (it == types.end()) r.fail(at, "expects \"bool\", \"float\", \"int\" or \"trigger\", got " + shortJson(v));
    return it->second;
}

// Looks the word up, then accepts it only if it suits the parameter's type. An unknown word and an
// unsuitable one, such as "equals" for a float, both end in the last line, which lists what this
// type allows.
ConditionMode conditionMode(const Reader& r, const json& v, ParameterType type, const std::string& at) {
    static const std::map<std::string, ConditionMode> modes{
        {"true", ConditionMode::True},       {"false", ConditionMode::False},   {"set", ConditionMode::Set},
        {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},     {"equals", ConditionMode::Equals},
        {"notEquals", ConditionMode::NotEquals}};
    auto it = v.is_string() ? modes.find(v.get<std::string>()) : modes.end();
    const char* allowed = "";
    switch (type) {
        case ParameterType::Bool: allowed = "\"true\" or \"false\""; break;
        case ParameterType::Trigger: allowed = "\"set\""; break;
        case ParameterType::Float: allowed = "\"greater\" or \"less\""; break;
        case ParameterType::Int: allowed = "\"greater\", \"less\", \"equals\" or \"notEquals\""; break;
    }
    if (it != modes.end()) {
        ConditionMode m = it->second;
        bool fits = false;
        switch (type) {
            case ParameterType::Bool: fits = m == ConditionMode::True || m == ConditionMode::False; break;
            case ParameterType::Trigger: fits = m == ConditionMode::Set; break;
            case ParameterType::Float: fits = m == ConditionMode::Greater || m == ConditionMode::Less; break;
            case ParameterType::Int: fits = m != ConditionMode::True && m != ConditionMode::False && m != ConditionMode::Set; break;
        }
        if (fits) return m;
    }
    r.fail(at, std::string("expects ") + allowed + " for this parameter, got " + shortJson(v));
}

}  // namespace

// Syntax errors from the JSON library are rethrown as LoadError, so callers see them in the same
// form as the field complaints.
AnimatorController AnimatorController::parse(const std::string& text, const std::string& file) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw LoadError(file + ": not valid JSON (" + e.what() + ")");
    }
    return fromJson(doc, file);
}

// Any complaint throws, so a controller is returned only once the whole document has been read.
AnimatorController AnimatorController::fromJson(const json& doc, const std::string& file) {
    Reader r(file);
    AnimatorController c;
    c.file_ = file;
    r.object(doc, "");
    r.onlyKeys(doc, "", {"parameters", "states", "transitions", "defaultState"});

    // Parameters.
    if (doc.contains("parameters")) {
        const json& list = r.array(doc["parameters"], "parameters");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = Reader::item("parameters", i);
            const json& p = r.object(list[i], at);
            r.onlyKeys(p, at, {"name", "type", "default"});
            AnimatorParameter param;
            param.name = r.name(r.required(p, "name", at), Reader::join(at, "name"));
            param.type = parameterType(r, r.required(p, "type", at), Reader::join(at, "type"));
            if (p.contains("default")) {
                std::string dat = Reader::join(at, "default");
                const json& d = p["default"];
                // Only the member of `initial` that matches the type is written. Triggers are
                // refused a default, even false.
                switch (param.type) {
                    case ParameterType::Bool: param.initial.b = r.boolean(d, dat); break;
                    case ParameterType::Float: param.initial.f = r.number(d, dat); break;
                    case ParameterType::Int: param.initial.i = r.integer(d, dat); break;
                    case ParameterType::Trigger: r.fail(dat, "a trigger starts unset and takes no default");
                }
            }
            if (c.parameterByName_.count(param.name))
                r.fail(Reader::join(at, "name"), "parameter " + inQuotes(param.name) + " is listed twice");
            // The size before push_back is the index the new entry will get: with two parameters
            // stored, the third gets 2. The map is filled first because the move below may empty
            // param.name.
            c.parameterByName_[param.name] = static_cast<int>(c.parameters_.size());
            c.parameters_.push_back(std::move(param));
        }
    }

    // States.
    const json& states = r.array(r.required(doc, "states", ""), "states");
    if (states.empty()) r.fail("states", "needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        std::string at = Reader::item("states", i);
        const json& s = r.object(states[i], at);
        r.onlyKeys(s, at, {"name", "frames", "frameRate", "loop", "speed"});
        AnimatorState state;
        state.name = r.name(r.required(s, "name", at), Reader::join(at, "name"));
        // "from" is compared with "*" before any state is looked up, so a state of that name could
        // never have transitions of its own.
        if (state.name == kAnyStateName)
            r.fail(Reader::join(at, "name"), "\"*\" stands for any state and cannot name one");
        std::string fat = Reader::join(at, "frames");
        const json& frames = r.array(r.required(s, "frames", at), fat);
        if (frames.empty()) r.fail(fat, "needs at least one sprite name");
        for (size_t f = 0; f < frames.size(); ++f) state.frames.push_back(r.name(frames[f], Reader::item(fat, f)));
        state.frameRate = kDefaultFrameRate;
        if (s.contains("frameRate")) {
            state.frameRate = r.number(s["frameRate"], Reader::join(at, "frameRate"));
            // Zero is refused as well as negative rates. `speed` below has no such limit.
            if (state.frameRate <= 0)
                r.fail(Reader::join(at, "frameRate"), "expects a number above 0, got " + shortJson(s["frameRate"]));
        }
        if (s.contains("loop")) state.loop = r.boolean(s["loop"], Reader::join(at, "loop"));
        if (s.contains("speed")) state.speed = r.number(s["speed"], Reader::join(at, "speed"));
        if (c.stateByName_.count(state.name))
            r.fail(Reader::join(at, "name"), "state " + inQuotes(state.name) + " is listed twice");
        c.stateByName_[state.name] = static_cast<int>(c.states_.size());
        c.states_.push_back(std::move(state));
    }
    // Gives every state a list, empty or not, before the transitions below index into it.
    c.stateTransitions_.resize(c.states_.size());

    // Read after the states so that the name can be found. Without the field, defaultState_ keeps
    // the value it was constructed with.
    if (doc.contains("defaultState")) {
        std::string name = r.name(doc["defaultState"], "defaultState");
        c.defaultState_ = c.stateIndex(name);
        if (c.defaultState_ < 0) r.fail("defaultState", "no state is named " + inQuotes(name));
    }

    // Transitions.
    if (doc.contains("transitions")) {
        const json& list = r.array(doc["transitions"], "transitions");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = Reader::item("transitions", i);
            const json& t = r.object(list[i], at);
            r.onlyKeys(t, at, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
            AnimatorTransition tr;
            // Resolves the state named under `key`; a missing, empty or unknown name throws, so
            // the index returned is never negative.
            auto stateNamed = [&](const char* key) {
                std::string n = r.name(r.required(t, key, at), Reader::join(at, key));
                int idx = c.stateIndex(n);
                if (idx < 0) r.fail(Reader::join(at, key), "no state is named " + inQuotes(n));
                return idx;
            };
            // Tests for the key first; a missing "from" then goes to stateNamed, which reports it.
            // "to" has no such case, so "*" there fails as an unknown state.
            bool fromAny = t.contains("from") && t["from"] == kAnyStateName;
            tr.from = fromAny ? AnimatorTransition::kAnyState : stateNamed("from");
            tr.to = stateNamed("to");
            if (t.contains("exitTime")) {
                // A separate flag is needed because 0 is a valid exitTime and cannot stand for
                // "none".
                tr.hasExitTime = true;
                tr.exitTime = r.number(t["exitTime"], Reader::join(at, "exitTime"));
                if (tr.exitTime < 0)
                    r.fail(Reader::join(at, "exitTime"), "expects a number of 0 or more, got " + shortJson(t["exitTime"]));
            }
            if (t.contains("canTransitionToSelf")) {
                std::string sat = Reader::join(at, "canTransitionToSelf");
                tr.canTransitionToSelf = r.boolean(t["canTransitionToSelf"], sat);
                // The field's presence is what counts: even false is refused on a transition from
                // a named state.
                if (!fromAny) r.fail(sat, "only transitions from any state (\"*\") take this flag");
            }
            if (t.contains("conditions")) {
                std::string cat = Reader::join(at, "conditions");
                const json& conds = r.array(t["conditions"], cat);
                for (size_t k = 0; k < conds.size(); ++k) {
                    std::string kat = Reader::item(cat, k);
                    const json& cj = r.object(conds[k], kat);
                    r.onlyKeys(cj, kat, {"parameter", "mode", "value"});
                    AnimatorCondition cond;
                    std::string pname = r.name(r.required(cj, "parameter", kat), Reader::join(kat, "parameter"));
                    cond.parameter = c.parameterIndex(pname);
                    if (cond.parameter < 0) r.fail(Reader::join(kat, "parameter"), "no parameter is named " + inQuotes(pname));
                    ParameterType type = c.parameters_[static_cast<size_t>(cond.parameter)].type;
                    bool numeric = type == ParameterType::Float || type == ParameterType::Int;
                    // A bool condition without a mode means "true" and a trigger condition means
                    // "set". Numbers have no natural default, so they must name a comparison.
                    if (cj.contains("mode")) {
                        cond.mode = conditionMode(r, cj["mode"], type, Reader::join(kat, "mode"));
                    } else if (numeric) {
                        r.fail(Reader::join(kat, "mode"), "is missing (a number parameter needs a comparison)");
                    } else {
                        cond.mode = type == ParameterType::Trigger ? ConditionMode::Set : ConditionMode::True;
                    }
                    std::string vat = Reader::join(kat, "value");
                    // Ints are compared with cond.value and floats with cond.threshold, so only
                    // the one that fits the type is filled in.
                    if (numeric) {
                        const json& v = r.required(cj, "value", kat);
                        if (type == ParameterType::Int) cond.value = r.integer(v, vat);
                        else cond.threshold = r.number(v, vat);
                    } else if (cj.contains("value")) {
                        r.fail(vat, "only float and int conditions compare with a value");
                    }
                    tr.conditions.push_back(cond);
                }
            }
            // Such a transition would fire every frame and the state it
            // leaves could never show.
            if (tr.conditions.empty() && !tr.hasExitTime)
                r.fail(at, "needs conditions or an exitTime");
            // Each list keeps the order of the document. For a named state, tr.from was resolved
            // above and is a valid index into stateTransitions_.
            if (fromAny) c.anyTransitions_.push_back(std::move(tr));
            else c.stateTransitions_[static_cast<size_t>(tr.from)].push_back(std::move(tr));
        }
    }
    return c;
}

// Leaves out the any-state transitions, which are held apart. An index out of range, such as -1,
// gets a shared empty list; it is static so that the returned reference stays valid.
const std::vector<AnimatorTransition>& AnimatorController::transitionsFrom(int state) const {
    static const std::vector<AnimatorTransition> none;
    if (state < 0 || static_cast<size_t>(state) >= stateTransitions_.size()) return none;
    return stateTransitions_[static_cast<size_t>(state)];
}

// Gives -1 for an unknown name, which fromJson turns into a complaint.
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
// A static inside the function is built on first use, so the map is ready even if another static
// object's constructor asks for it.
std::map<std::string, std::shared_ptr<const AnimatorController>>& library() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> l;
    return l;
}
}  // namespace

std::string animatorControllerPath(const std::string& name) { return "animators/" + name + ".json"; }

// Loads each name at most once while it stays in the library. A failed load throws before anything
// is stored, so a later call tries the asset again.
std::shared_ptr<const AnimatorController> animatorController(const std::string& name) {
    auto& lib = library();
    auto it = lib.find(name);
    if (it != lib.end()) return it->second;
    std::string path = animatorControllerPath(name);
    if (name.empty()) throw LoadError("an animator names no controller");
    std::optional<std::string> text = readAsset(path);
    if (!text) throw LoadError(path + ": no such animator controller");
    // The path goes in as the file name, so complaints point at the asset.
    auto c = std::make_shared<const AnimatorController>(AnimatorController::parse(*text, path));
    lib[name] = c;
    return c;
}

// Replaces an entry of the same name. Holders of the earlier controller keep it through their
// shared_ptr, and later lookups of this name find the new one without reading an asset.
void addAnimatorController(const std::string& name, AnimatorController controller) {
    library()[name] = std::make_shared<const AnimatorController>(std::move(controller));
}

// Controllers still held elsewhere stay alive; the next request for a name reads its asset again.
void clearAnimatorControllers() { library().clear(); }

}  // namespace eng

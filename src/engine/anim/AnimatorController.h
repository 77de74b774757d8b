#pragma once
// An animator controller: the parameters, sprite-frame states and
// transitions that an Animator plays. Controllers are data, read from
// assets/animators/<name>.json (format in docs/animation.md) and shared by
// every animator that names them.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

enum class ParameterType { Bool, Float, Int, Trigger };

// A parameter's value; which member counts depends on the type (a trigger
// uses b: set or not).
struct ParameterValue {
    bool b = false;
    float f = 0;
    int i = 0;
};

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    ParameterValue initial;
};

struct AnimatorState {
    std::string name;
    std::vector<std::string> frames;  // sprite names, shown in order
    float frameRate = 12;             // frames a second at speed 1
    bool loop = true;                 // false holds the last frame
    float speed = 1;

    // Seconds for one play at speed 1.
    double length() const { return static_cast<double>(frames.size()) / frameRate; }
};

enum class ConditionMode { True, False, Set, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::True;
    float threshold = 0;  // float modes
    int value = 0;        // int modes
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;  // normalised: 1 = after one full play of the state
    bool canTransitionToSelf = false;  // any-state transitions only
};

class AnimatorController {
public:
    // Reads a controller from JSON text; throws LoadError naming the file
    // and the field at fault.
    static AnimatorController parse(const std::string& text, const std::string& file);
    static AnimatorController fromJson(const nlohmann::json& doc, const std::string& file);

    const std::string& file() const { return file_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    // In the order they are tried: every any-state transition first, then
    // each state's own in file order.
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyTransitions_; }
    const std::vector<AnimatorTransition>& transitionsFrom(int state) const;
    int defaultState() const { return defaultState_; }

    // Index by name, or -1.
    int parameterIndex(const std::string& name) const;
    int stateIndex(const std::string& name) const;

private:
    std::string file_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyTransitions_;
    std::vector<std::vector<AnimatorTransition>> stateTransitions_;
    std::unordered_map<std::string, int> parameterByName_;
    std::unordered_map<std::string, int> stateByName_;
    int defaultState_ = 0;
};

// The controller of that name, read from animators/<name>.json on first use
// and kept; throws LoadError.
std::shared_ptr<const AnimatorController> animatorController(const std::string& name);
// A controller made in code (tests, tools), under a name.
void addAnimatorController(const std::string& name, AnimatorController controller);
void clearAnimatorControllers();
// Asset path of a controller name.
std::string animatorControllerPath(const std::string& name);

}  // namespace eng

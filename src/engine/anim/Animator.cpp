/*
 * Runs a sprite state machine on an object. On each step advance() adds scaled time to the current
 * state, lets at most one transition fire, and then showFrame() writes the current frame's sprite
 * name into the SpriteRenderer or Image. Parameter setters only store values; transitions read
 * them on the next step. Binding a controller fills values_ in the controller's parameter order,
 * so one index serves both lists, and state_ stays -1 until a state has been entered.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Trace.h"

#include "engine/io/Errors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace eng {

namespace {
// Slack for float time that lands a hair short of a frame or an exit time.
constexpr double kTimeSlack = 1e-6;
// A state entered at a time has already passed the exit times before it.
constexpr double kEnteredBefore = 1e-4;
}  // namespace

// The data key "enabled" fills startsEnabled, which awakeInternal() reads once.
void Animator::Fields(FieldList<Animator>& f) {
    f.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("enabled", &Animator::startsEnabled);
}

void registerAnimationComponents(Registry& r) {
    r.add<Animator>("Animator");
    // A static initialiser runs once, so registering the components again adds no second probe.
    static const int probe = addTraceProbe([](const GameObject& g, nlohmann::json& out) {
        if (auto* a = g.getComponent<Animator>(); a && a->hasController()) out["state"] = a->currentStateName();
        if (auto* s = g.getComponent<SpriteRenderer>()) out["sprite"] = s->sprite.name;
    });
    (void)probe;
}

void advanceAnimators(Scene& scene, float dt) {
    for (Animator* a : scene.list<Animator>()) a->advance(dt);
}

// --- lifecycle -----------------------------------------------------------------
void Animator::awakeInternal() {
    if (!startsEnabled) setEnabled(false);
    // A controller bound in code before awake wins over the name in the field.
    if (controller_ || controller.empty()) return;
    try {
        setController(controller);
    } catch (const LoadError& e) {
        // A broken controller leaves this object unanimated; the game goes on.
        std::fprintf(stderr, "object \"%s\": Animator.controller \"%s\": %s\n", gameObject()->name().c_str(),
                     controller.c_str(), e.what());
    }
}

void Animator::enableInternal() {
    gameObject()->scene()->join(this);
    // Shows the current frame at once instead of waiting for the next advance().
    showFrame();
}

void Animator::disableInternal() { gameObject()->scene()->leave(this); }

void Animator::setController(const std::string& name) {
    // The lookup comes first because it may throw: a failed load then leaves both the bound
    // controller and the stored name as they were.
    setController(animatorController(name));
    controller = name;
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    values_.clear();
    // Passing null unbinds: with no controller, advance() and showFrame() return early and the
    // last sprite stays.
    state_ = -1;
    if (!controller_) return;
    // Rebinding puts parameters back to their initial values, even when it is the same controller
    // again.
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.initial);
    enterState(controller_->defaultState());
    if (isActiveAndEnabled()) showFrame();
}

// --- parameters ----------------------------------------------------------------
const AnimatorParameter* Animator::parameter(const std::string& name, ParameterType type, int* index) const {
    if (!controller_) return nullptr;
    int i = controller_->parameterIndex(name);
    if (i < 0) return nullptr;
    const AnimatorParameter& p = controller_->parameters()[static_cast<size_t>(i)];
    // A parameter of another type counts as not found, so setFloat() on an Int parameter changes
    // nothing. The index is written only after this test, which is why callers may read their
    // uninitialised i only when the result is not null.
    if (p.type != type) return nullptr;
    *index = i;
    return &p;
}

void Animator::setBool(const std::string& name, bool value) {
    int i;
    if (parameter(name, ParameterType::Bool, &i)) values_[static_cast<size_t>(i)].b = value;
}

bool Animator::getBool(const std::string& name) const {
    int i;
    return parameter(name, ParameterType::Bool, &i) && values_[static_cast<size_t>(i)].b;
}

void Animator::setFloat(const std::string& name, float value) {
    int i;
    if (parameter(name, ParameterType::Float, &i)) values_[static_cast<size_t>(i)].f = value;
}

float Animator::getFloat(const std::string& name) const {
    int i;
    return parameter(name, ParameterType::Float, &i) ? values_[static_cast<size_t>(i)].f : 0.0f;
}

void Animator::setInteger(const std::string& name, int value) {
    int i;
    if (parameter(name, ParameterType::Int, &i)) values_[static_cast<size_t>(i)].i = value;
}

int Animator::getInteger(const std::string& name) const {
    int i;
    return parameter(name, ParameterType::Int, &i) ? values_[static_cast<size_t>(i)].i : 0;
}

void Animator::setTrigger(const std::string& name) {
    int i;
    if (parameter(name, ParameterType::Trigger, &i)) values_[static_cast<size_t>(i)].b = true;
}

void Animator::resetTrigger(const std::string& name) {
    int i;
    if (parameter(name, ParameterType::Trigger, &i)) values_[static_cast<size_t>(i)].b = false;
}

// --- states --------------------------------------------------------------------
void Animator::play(const std::string& stateName) {
    if (!controller_) return;
    int s = controller_->stateIndex(stateName);
    if (s < 0 || s == state_) return;
    enterState(s);
    if (isActiveAndEnabled()) showFrame();
}

void Animator::play(const std::string& stateName, float normalizedTime) {
    if (!controller_) return;
    int s = controller_->stateIndex(stateName);
    if (s < 0) return;
    // There is no test for the current state here, so naming it again restarts it at the given
    // time.
    enterState(s, normalizedTime);
    if (isActiveAndEnabled()) showFrame();
}

// Sets the three clocks together. For 6 frames at 12 a second (0.5 s), entering at 0.5 gives
// stateTime_ 0.25 and checkedUpTo_ 0.4999. The small step back lets an exit time equal to the
// entry time still count as passed later, even an exit time of 0.
void Animator::enterState(int state, double normalizedTime) {
    state_ = state;
    const AnimatorState& st = controller_->states()[static_cast<size_t>(state)];
    normalizedTime_ = normalizedTime;
    stateTime_ = normalizedTime * st.length();
    checkedUpTo_ = normalizedTime - kEnteredBefore;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return controller_ && state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : none;
}

const std::string& Animator::currentSpriteName() const {
    static const std::string none;
    if (!controller_ || state_ < 0) return none;
    const AnimatorState& st = controller_->states()[static_cast<size_t>(state_)];
    long n = static_cast<long>(st.frames.size());
    long frame = static_cast<long>(std::floor(stateTime_ * st.frameRate + kTimeSlack));
    // Loops wrap in both directions: with 4 frames, frame 6 becomes 2, and frame -1, reached with
    // a negative speed, becomes 3. Without a loop the first or last frame holds. The reader
    // refuses a state without frames, so n is at least 1.
    frame = st.loop ? ((frame % n) + n) % n : std::clamp(frame, 0L, n - 1);
    return st.frames[static_cast<size_t>(frame)];
}

bool Animator::isPlaying(const std::string& stateName) const {
    return controller_ && state_ >= 0 && currentStateName() == stateName;
}

// --- the step ------------------------------------------------------------------
void Animator::advance(float dt) {
    if (!controller_ || state_ < 0) return;
    // Time scale 0 holds the pose: no time, no transitions.
    if (dt > 0) {
        const AnimatorState& st = controller_->states()[static_cast<size_t>(state_)];
        // With dt 0.1, speed 2 and state speed 0.5 this adds 0.1 s; in a state 0.5 s long, that is
        // 0.2 of a play.
        stateTime_ += static_cast<double>(dt) * speed * st.speed;
        normalizedTime_ = stateTime_ / st.length();
        const AnimatorTransition* t = firstReadyTransition();
        // Must come after the transition test, which looks for exit times between the old mark and
        // the new time, and before fire(), whose enterState() sets a fresh mark for the next
        // state.
        checkedUpTo_ = normalizedTime_;
        if (t) fire(*t);
    }
    // Runs at dt 0 too, so a sprite name changed elsewhere is put back.
    showFrame();
}

const AnimatorTransition* Animator::firstReadyTransition() const {
    for (const AnimatorTransition& t : controller_->anyStateTransitions()) {
        // Without this, a Bool condition that stays true would enter its own target again on every
        // step and hold it on the first frame.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (conditionsHold(t) && exitTimeReached(t)) return &t;
    }
    for (const AnimatorTransition& t : controller_->transitionsFrom(state_))
        if (conditionsHold(t) && exitTimeReached(t)) return &t;
    return nullptr;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold; an empty list holds, leaving the choice to the exit time.
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = values_[static_cast<size_t>(c.parameter)];
        bool isInt = controller_->parameters()[static_cast<size_t>(c.parameter)].type == ParameterType::Int;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::True: holds = v.b; break;
            case ConditionMode::False: holds = !v.b; break;
            case ConditionMode::Set: holds = v.b; break;
            case ConditionMode::Greater: holds = isInt ? v.i > c.value : v.f > c.threshold; break;
            case ConditionMode::Less: holds = isInt ? v.i < c.value : v.f < c.threshold; break;
            case ConditionMode::Equals: holds = v.i == c.value; break;
            case ConditionMode::NotEquals: holds = v.i != c.value; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::exitTimeReached(const AnimatorTransition& t) const {
    if (!t.hasExitTime) return true;
    const AnimatorState& st = controller_->states()[static_cast<size_t>(state_)];
    double exit = t.exitTime;
    // Here the exit time stays reached once passed, so the transition can wait for its conditions
    // and fire on a later step.
    if (!st.loop || exit >= 1) return normalizedTime_ >= exit - kTimeSlack;
    // An exit time inside one play of a loop comes round once a play; the
    // transition may fire in the frame that passes it.
    double lap = std::floor(normalizedTime_ - exit + kTimeSlack);
    // With exit 0.75 and a step from 1.7 to 1.8, lap is 1 and 1.7 lies before 1.75, so it is
    // reached. On the next step the mark is 1.8 and it is not, until 2.75. Before the first 0.75,
    // lap is -1.
    return lap >= 0 && checkedUpTo_ < exit + lap - kTimeSlack;
}

void Animator::fire(const AnimatorTransition& t) {
    // Triggers that this transition does not test stay set for later steps.
    for (const AnimatorCondition& c : t.conditions)
        if (c.mode == ConditionMode::Set) values_[static_cast<size_t>(c.parameter)].b = false;
    enterState(t.to);
}

void Animator::showFrame() {
    if (!controller_ || state_ < 0) return;
    // A found component is kept; the search repeats only while it is missing. A renderer that
    // turns up later takes over from the Image.
    if (!renderer_) renderer_ = gameObject()->getComponent<SpriteRenderer>();
    if (!renderer_ && !image_) image_ = gameObject()->getComponent<Image>();
    Sprite* shown = renderer_ ? &renderer_->sprite : image_ ? &image_->sprite : nullptr;
    if (!shown) return;
    const std::string& frame = currentSpriteName();
    if (shown->name != frame) shown->name = frame;
}

}  // namespace eng

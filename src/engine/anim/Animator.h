#pragma once
// Plays an animator controller on an object: keeps the parameters, moves
// between states by the controller's transitions and writes the current
// frame's sprite into the object's SpriteRenderer (or, on a UI object, its
// Image). Switching the animator off freezes the pose where it is.
//
//   auto* anim = getComponent<eng::Animator>();
//   anim->setBool("grounded", controller->collisions.below);
//   anim->setTrigger("death");
//   if (anim->currentStateName() == "EnemyDeath") ...
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Object.h"

namespace eng {

class Image;
class Registry;
class Scene;
class SpriteRenderer;
template <class T>
class FieldList;

class Animator : public Component {
public:
    std::string controller;  // name of assets/animators/<controller>.json
    float speed = 1;
    // Off from the start (level data "enabled": false): the sprite renderer
    // keeps its own sprite until something switches the animator on.
    bool startsEnabled = true;

    static void Fields(FieldList<Animator>& f);

    // Unknown names and parameters of another type are ignored.
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    // A trigger stays set until a transition that tests it fires.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);

    // Goes to the state at once. Without a time, a state that is already
    // playing goes on; with one, it jumps to that normalised time.
    void play(const std::string& stateName);
    void play(const std::string& stateName, float normalizedTime);
    void setSpeed(float s) { speed = s; }

    // Current state of layer 0 ("" without a controller).
    const std::string& currentStateName() const;
    // Sprite of the current frame ("" without a controller).
    const std::string& currentSpriteName() const;
    // Play time of the current state in plays: 0.5 is half way through the
    // first play, 2.0 is the end of the second.
    float normalizedTime() const { return static_cast<float>(normalizedTime_); }
    bool isPlaying(const std::string& stateName) const;
    bool hasController() const { return controller_ != nullptr; }

    // Binds a controller by name now (the loader's field is bound on awake);
    // throws LoadError.
    void setController(const std::string& name);
    // Binds a controller that was made in code.
    void setController(std::shared_ptr<const AnimatorController> c);

    // One animation step of dt seconds of scaled time.
    void advance(float dt);

    void awakeInternal() override;
    void enableInternal() override;
    void disableInternal() override;

private:
    const AnimatorParameter* parameter(const std::string& name, ParameterType type, int* index) const;
    void enterState(int state, double normalizedTime = 0);
    bool conditionsHold(const AnimatorTransition& t) const;
    bool exitTimeReached(const AnimatorTransition& t) const;
    const AnimatorTransition* firstReadyTransition() const;
    void fire(const AnimatorTransition& t);
    void showFrame();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    int state_ = -1;
    double stateTime_ = 0;       // seconds of the state played, speeds applied
    double normalizedTime_ = 0;
    double checkedUpTo_ = -1;    // normalised time the exit times were last tested at
    SpriteRenderer* renderer_ = nullptr;
    Image* image_ = nullptr;  // a UI object's picture, when there is no renderer
};

// Registers the animator with the engine's components.
void registerAnimationComponents(Registry& r);

// The frame's step after the behaviours: every animator advances by the
// scaled frame time.
void advanceAnimators(Scene& scene, float dt);

}  // namespace eng

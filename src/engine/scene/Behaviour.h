#pragma once
// Base of every game behaviour: the steps the engine calls and the named
// timed sequences a behaviour runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"

namespace eng {

class Collider2D;

// What a behaviour learns about a collision contact.
struct Collision {
    GameObject* gameObject = nullptr;      // the other object
    Collider2D* collider = nullptr;        // the other collider
    Collider2D* otherCollider = nullptr;   // this side's collider
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // First creation step: inside create, or on first activation.
    virtual void Awake() {}
    // Second creation step: before the behaviour's first frame.
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider2D&) {}
    virtual void OnTriggerStay(Collider2D&) {}
    virtual void OnTriggerExit(Collider2D&) {}

    // Starts a named sequence; it runs at once up to its first wait.
    void startSequence(const std::string& name, Sequence seq);
    void stopSequence(const std::string& name);
    void stopAllSequences();
    bool sequenceRunning(const std::string& name) const;

    bool started() const { return started_; }

    // Engine side.
    void awakeInternal() override;
    void enableInternal() override;
    void disableInternal() override;
    void destroyInternal() override;
    void runStart();
    void resumeSequences();

private:
    struct Running {
        std::string name;
        Sequence seq;
        bool stopped = false;
    };
    void step(Running& r);
    void sweepSequences();

    std::vector<std::unique_ptr<Running>> sequences_;
    int resuming_ = 0;  // >0 while this behaviour's sequences are being stepped
    bool started_ = false;
    bool startQueued_ = false;
    friend class Scene;
};

}  // namespace eng

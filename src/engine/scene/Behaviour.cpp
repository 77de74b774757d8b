/*
 * Turns the engine's lifecycle calls into a behaviour's own steps and runs its named sequences,
 * which are coroutines. A sequence runs inside startSequence up to its first wait, and
 * resumeSequences carries it on in later frames. Stopping only sets a flag; sweepSequences erases
 * the entry once resuming_ is back at zero, so a sequence can stop itself without destroying the
 * coroutine it is running in.
 */
#include "engine/scene/Behaviour.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

namespace eng {

Behaviour::~Behaviour() = default;

void Behaviour::awakeInternal() { Awake(); }

void Behaviour::enableInternal() {
    OnEnable();
    // startQueued_ keeps a behaviour that is switched off and on again before its Start from being
    // queued twice.
    if (!started_ && !startQueued_) {
        startQueued_ = true;
        gameObject()->scene()->queueStart(this);
    }
}

void Behaviour::disableInternal() { OnDisable(); }

void Behaviour::destroyInternal() {
    stopAllSequences();
    OnDestroy();
}

void Behaviour::runStart() {
    // Cleared before the check, so a behaviour found inactive here is queued again the next time
    // it is enabled.
    startQueued_ = false;
    if (started_ || !isActiveAndEnabled()) return;
    started_ = true;
    Start();
}

void Behaviour::startSequence(const std::string& name, Sequence seq) {
    if (!seq.valid()) return;
    // Sequences only run on live objects, as a deactivated object's end.
    if (!gameObject() || !gameObject()->activeInHierarchy() || gameObject()->destroyed()) return;
    // Each entry has its own allocation, so the reference held in step stays valid when the
    // running sequence starts another and the vector grows.
    sequences_.push_back(std::make_unique<Running>(Running{name, std::move(seq), false}));
    Running* r = sequences_.back().get();
    // A count rather than a flag: a start from inside a resumed sequence takes it 1, 2, 1, which
    // leaves the sweep to the outermost caller.
    ++resuming_;
    step(*r);
    --resuming_;
    if (resuming_ == 0) sweepSequences();
}

void Behaviour::step(Running& r) {
    if (r.stopped || r.seq.done()) return;
    auto h = r.seq.handle();
    h.resume();
    if (h.promise().error) {
        auto err = h.promise().error;
        h.promise().error = nullptr;
        r.stopped = true;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "sequence \"%s\" on \"%s\" failed: %s\n", r.name.c_str(),
                         gameObject() ? gameObject()->name().c_str() : "?", e.what());
        }
    }
}

void Behaviour::stopSequence(const std::string& name) {
    for (auto& r : sequences_)
        if (r->name == name) r->stopped = true;
    if (resuming_ == 0) sweepSequences();
}

void Behaviour::stopAllSequences() {
    for (auto& r : sequences_) r->stopped = true;
    if (resuming_ == 0) sweepSequences();
}

bool Behaviour::sequenceRunning(const std::string& name) const {
    for (auto& r : sequences_)
        if (r->name == name && !r->stopped && !r->seq.done()) return true;
    return false;
}

void Behaviour::sweepSequences() {
    std::erase_if(sequences_, [](const std::unique_ptr<Running>& r) { return r->stopped || r->seq.done(); });
}

void Behaviour::resumeSequences() {
    if (sequences_.empty()) return;
    const double now = clock().time;
    const long frame = clock().frame;
    ++resuming_;
    // Index loop: a sequence may start others, which run at once and are
    // not stepped again this frame.
    size_t n = sequences_.size();
    for (size_t i = 0; i < n && i < sequences_.size(); ++i) {
        Running& r = *sequences_[i];
        if (r.stopped || r.seq.done()) continue;
        auto& p = r.seq.handle().promise();
        if (p.suspendFrame >= frame) continue;  // suspended this very frame
        // The margin lets a clock just short of the mark count as due: with resumeAt 2.0, a time
        // of 1.9999995 resumes.
        if (p.timed && now + 1e-6 < p.resumeAt) continue;
        step(r);
        if (!gameObject()->activeInHierarchy()) break;
    }
    --resuming_;
    if (resuming_ == 0) sweepSequences();
}

}  // namespace eng

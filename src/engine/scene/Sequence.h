#pragma once
// Timed sequences as C++20 coroutines.
//
//   eng::Sequence Exit::LoadDelay() {
//       co_await eng::Wait(3.0f);       // seconds of scaled game time
//       eng::loadScene("SceneLoader");
//   }
//   ...
//   startSequence("LoadDelay", LoadDelay());
//
// A sequence runs at once up to its first wait; it resumes between frames,
// after the per-frame steps. Time scale 0 holds timed waits; NextFrame still
// resumes every frame.
#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

class Sequence {
public:
    struct promise_type {
        double resumeAt = 0;     // scaled time at which a timed wait ends
        long suspendFrame = 0;   // frame in which the sequence suspended
        bool timed = false;      // false: waiting for the next frame
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

private:
    Handle h_;
};

// Internal: the clock that awaiters read (scaled time and frame count).
double sequenceClockTime();
long sequenceClockFrame();

struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        auto& p = h.promise();
        p.timed = true;
        p.resumeAt = sequenceClockTime() + seconds;
        p.suspendFrame = sequenceClockFrame();
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        auto& p = h.promise();
        p.timed = false;
        p.suspendFrame = sequenceClockFrame();
    }
    void await_resume() const noexcept {}
};

}  // namespace eng

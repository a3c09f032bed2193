// Routines: timed sequences written as C++20 coroutines.
//   Routine GazDoluyo() { ...; co_await waitSeconds(1); ...; co_await nextFrame(); }
// A routine belongs to the behaviour that starts it (Behaviour::startRoutine). It runs at once up
// to its first wait, then resumes in the frame's routine phase once the wait is over. Waits count
// scaled game time, so nothing resumes while the time scale is 0. A routine ends when its
// object is removed or switched off; disabling the behaviour alone does not end it.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace rs {

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame };
        Wait wait = Wait::None;
        float seconds = 0;       // for Wait::Seconds: how long, set when awaited
        double resumeAt = 0;     // game time to resume at, set by the scheduler
        unsigned long long resumeFrame = 0;
        bool scheduled = false;  // the scheduler has turned `seconds` into `resumeAt`

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Seconds;
        h.promise().seconds = seconds;
        h.promise().scheduled = false;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Frame;
        h.promise().scheduled = false;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float s) { return {s}; }
inline NextFrame nextFrame() { return {}; }

}  // namespace rs

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace kestrune {

struct RoutineRun;

// `co_await NextFrame()` goes on in the next frame, whatever the time scale.
struct NextFrame {};

// `co_await Wait(seconds)` goes on after that much scaled time, and no sooner than the next frame.
struct Wait {
    explicit Wait(float duration) : seconds(duration) {}
    float seconds;
};

// Names a routine that was started. Awaiting it goes on once that routine has ended, for whatever reason;
// this is the way to wait for a routine of another component.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

// A timed sequence written as a coroutine. Calling one only prepares it; it runs once a component starts it
// (Component::StartRoutine) or a running routine of the same component awaits it as its child.
//
// g++ 12 miscompiles a temporary aggregate or capturing lambda inside a `co_await` expression: name it first.
// Take parameters by value, since the caller's arguments are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine)
            _coroutine.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

// Each `co_await` leaves what it waits for here, where the scheduler picks it up.
struct Routine::promise_type {
    // Declared so that the compiler does not fill the members from the coroutine's parameters.
    promise_type() noexcept {}

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return {}; }
    std::suspend_always await_transform(Wait wait) {
        seconds = wait.seconds;
        return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
        child = std::move(routine);
        return {};
    }
    std::suspend_always await_transform(const RoutineHandle& other);

    float seconds = 0.0f;
    Routine child;
    std::exception_ptr exception;
};

} // namespace kestrune

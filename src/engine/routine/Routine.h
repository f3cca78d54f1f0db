#pragma once
// Routines: C++20 coroutines that run across frames, owned by the component that started them.
//
//   Engine::Routine Blink() {
//       co_await Engine::WaitForSeconds(0.5f);
//       co_await Engine::NextFrame{};
//       co_await Engine::WaitUntil([this] { return ready; });
//       co_await Other();                    // runs Other to its end, then goes on
//   }
//   StartRoutine(Blink());
//
// A routine starts at once and runs to its first wait. Waits end in a later frame, never in the
// frame they began (EndOfFrame excepted: it ends after this frame is drawn). Parameters are
// taken by value: a routine outlives the call that made it. Capturing `this` of the owning
// component is safe, because a routine never resumes once its owner is gone.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Component;
class RoutineScheduler;

enum class WaitKind : std::uint8_t { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Predicate, Routine };

struct WaitState {
    WaitKind kind = WaitKind::NextFrame;
    std::uint64_t sinceFrame = 0;
    double until = 0;
    std::uint64_t awaitedId = 0;
    std::function<bool()> predicate;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitState wait;
        std::uint64_t id = 0;
        std::uint64_t parentId = 0;
        Component* owner = nullptr;
        RoutineScheduler* scheduler = nullptr;
        std::exception_ptr error;
        bool stopped = false;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a child of the awaiting one, under the same owner.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Waits, to be used with co_await inside a routine.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

// Waits until a routine started elsewhere has finished or was stopped.
struct WaitForRoutine {
    explicit WaitForRoutine(RoutineHandle h) : handle(h) {}
    RoutineHandle handle;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

} // namespace Engine

#pragma once
// A timed routine: a C++20 coroutine run by Routines on behalf of a behaviour.
//
//   Engine::Routine Serve(Athlete& a) {
//       a.Trigger("Serve");
//       co_await Engine::WaitSeconds(0.4f);      // game time
//       co_await TossBall();                     // another Routine, run to its end
//       co_await Engine::WaitUntil([&] { return ball.Landed(); });
//   }
//   handle = runtime.Get<Routines>().Start(*this, Serve(athlete));
//
// A Routine does nothing until started; destroying an unstarted one frees it. Only
// the waits of RoutineWait.hpp and other Routines can be awaited (anything else is
// a compile error), because the runner must know what each suspension waits for.

#include "engine/routine/RoutineWait.hpp"
#include "engine/routine/detail/RoutineFrames.hpp"
#include "engine/routine/detail/RoutineState.hpp"

#include <coroutine>
#include <utility>

namespace Engine {

class Routines;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState own;
        detail::RoutineState* state = &own; // a nested routine points at its root's
        Handle parent;

        static void* operator new(std::size_t bytes) { return detail::RoutineFrames::Take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            detail::RoutineFrames::Give(frame, bytes);
        }

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // Logs the error and ends the whole routine, nested parents included.
        void unhandled_exception() noexcept;

        RoutineWait await_transform(RoutineWait wait) const noexcept { return wait; }
        template <typename F>
        detail::UntilAwaiter<F> await_transform(detail::UntilAwaiter<F>&& wait) const noexcept {
            return std::move(wait);
        }
        Routine&& await_transform(Routine&& child) const noexcept { return std::move(child); }
        Routine& await_transform(Routine& child) const noexcept { return child; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) {
                handle.destroy();
            }
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) {
            handle.destroy();
        }
    }

    // Awaiting a Routine from inside another runs it at once, in place, and
    // resumes the caller when it ends.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        promise_type& p = handle.promise();
        p.parent = caller;
        p.state = caller.promise().state;
        p.state->leaf = handle;
        return handle;
    }
    void await_resume() const noexcept {}

private:
    friend class Routines;
    explicit Routine(Handle h) noexcept : handle(h) {}
    Handle Release() noexcept { return std::exchange(handle, {}); }

    Handle handle;
};

} // namespace Engine

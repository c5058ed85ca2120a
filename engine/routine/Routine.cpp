/*
 * Handles the end of a coroutine body: a nested routine passes control straight to its parent,
 * while a root marks the shared state finished.
 */
#include "engine/routine/Routine.hpp"

#include "engine/core/Log.hpp"

#include <exception>
#include <string>

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.state->failed) {
            return std::noop_coroutine(); // the runner ends the whole chain
        }
        p.state->leaf = p.parent;
        return p.parent;
    }
    p.state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine stopped by an exception: " + what);
    // Must be set before the final suspend, which reads it to decide against resuming the parent.
    state->failed = true;
}

} // namespace Engine

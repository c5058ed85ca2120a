#pragma once
// A non-owning handle to a started routine. It reads as not running once the
// routine has ended, been stopped, or its owner was disabled or destroyed; Stop()
// on such a handle, an empty one, or after the runtime is gone does nothing.

#include <cstdint>
#include <memory>

namespace Engine {

namespace detail {
struct RoutineStore;
}

class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Ends the routine without resuming it. A routine that stops itself runs on
    // to its next co_await and is destroyed there.
    void Stop();

private:
    friend class Routines;
    RoutineHandle(std::weak_ptr<detail::RoutineStore> s, std::uint32_t i, std::uint32_t n)
        : store(std::move(s)), index(i), serial(n) {}

    std::weak_ptr<detail::RoutineStore> store;
    std::uint32_t index = 0;
    std::uint32_t serial = 0;
};

} // namespace Engine

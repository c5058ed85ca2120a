#pragma once
// The handle of one running timer. It owns the timer the way a unique_ptr owns
// memory: destroying the handle, Reset(), or move-assigning another handle over it
// cancels the timer it held (moving *from* a handle only hands the timer over).
// Detach() lets the timer run on with nobody holding it. Discarding the result of
// Timers::After() and friends is a compile error for that reason: the timer
// would be cancelled on the spot.
//
// A timer also ends by itself: a one-shot after it fired, and any timer whose
// EndWith() behaviour is disabled or destroyed, or whose EndWith() object is
// destroyed. Active() reads false from then on. Every call is safe on an empty
// handle, inside the timer's own callback, and after the runtime is gone.

#include <cstdint>
#include <memory>

namespace Engine {

class Behaviour;
class Object;
namespace detail {
struct TimerStore;
}

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    ~Subscription() { Cancel(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;

    // Stops the timer; its callback never runs again. Idempotent.
    void Cancel();
    void Dispose() { Cancel(); }
    void Reset() { Cancel(); }
    // Forgets the timer without stopping it (fire and forget).
    void Detach();
    bool Active() const;
    explicit operator bool() const { return Active(); }

    // Ties the timer to `owner`: it ends the next time the behaviour is disabled
    // or destroyed, and never resumes on re-enable.
    Subscription& EndWith(Behaviour& owner) &;
    Subscription EndWith(Behaviour& owner) &&;
    // Ties the timer to a scene object: it ends when the object is destroyed.
    Subscription& EndWith(Object& object) &;
    Subscription EndWith(Object& object) &&;

private:
    friend class Timers;
    Subscription(std::weak_ptr<detail::TimerStore> s, std::uint32_t i, std::uint32_t n)
        : store(std::move(s)), index(i), serial(n) {}

    std::weak_ptr<detail::TimerStore> store;
    std::uint32_t index = 0;
    std::uint32_t serial = 0;
};

} // namespace Engine

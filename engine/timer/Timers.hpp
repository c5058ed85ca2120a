#pragma once
// Reactive timers: call back once after a delay, every N seconds, every frame,
// after every frame, or every physics step. Reached as runtime.Get<Timers>().
//
// Rules, for callers and for callbacks alike:
//  - Nothing fires in the frame it was created in (for EveryFixedStep: the physics
//    step); from the next one on a timer fires in the first pass at which it is
//    due. So After(0, f) runs f in the next frame.
//  - Delays count game time unless TimerClock::Real is asked for: a game-time
//    delay waits through a pause (time scale 0).
//  - After, Every and EveryFrame fire in the frame phase (after behaviours'
//    Update); EveryLateFrame after LateUpdate; EveryFixedStep inside each physics
//    step. Within a pass, timers fire in the order they were created.
//  - A repeating timer fires at most once per frame. Its schedule does not drift
//    (the next due time is the previous one plus the period); if it falls a whole
//    period behind after a long frame, the missed beats are dropped.
//  - A callback may create, cancel or detach any timer, itself included. Timers
//    created during a pass first run in a later pass.

#include "engine/core/Callback.hpp"
#include "engine/core/System.hpp"
#include "engine/timer/Subscription.hpp"
#include "engine/timer/TimerClock.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Engine {

class Runtime;
namespace detail {
struct TimerStore;
enum class TimerKind : std::uint8_t;
} // namespace detail

class Timers final : public System {
public:
    explicit Timers(Runtime& runtime);
    ~Timers() override;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    SystemOrder Order() const override { return SystemOrder::Timers; }

    // Calls `callback` once, `seconds` after now (negative counts as 0).
    Subscription After(float seconds, Callback<void()> callback, TimerClock clock = TimerClock::Game);
    // Calls `callback` every `seconds` (at most once a frame; 0 or less: every frame).
    Subscription Every(float seconds, Callback<void()> callback, TimerClock clock = TimerClock::Game);
    Subscription EveryFrame(Callback<void()> callback);
    Subscription EveryLateFrame(Callback<void()> callback);
    Subscription EveryFixedStep(Callback<void()> callback);

    // Timers still waiting to fire (owners checked), for tests and the debug overlay.
    std::size_t ActiveCount() const;

    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Subscription Add(detail::TimerKind kind, double seconds, Callback<void()> callback, TimerClock clock);
    double Now(TimerClock clock) const;
    void Run(std::uint8_t list, std::uint64_t tick);

    Runtime& runtime;
    static constexpr std::uint32_t kTimerRoom = 128; // timers alive at once before the store grows
    std::shared_ptr<detail::TimerStore> store;
};

} // namespace Engine

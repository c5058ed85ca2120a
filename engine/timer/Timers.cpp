/*
 * Turns each request for a delayed or repeated call into an entry of a shared store, then fires
 * the entries in three passes: physics step, frame and late frame. The public makers funnel into
 * Add, which stamps an entry with the current tick and its due time; Run walks one
 * creation-ordered list and skips what is too new or not yet due. An entry that ends is only
 * marked dead, and compaction outside the walk frees it, so slots stay put while callbacks run.
 */
#include "engine/timer/Timers.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/timer/detail/TimerStore.hpp"

#include <cmath>
#include <utility>

namespace Engine {
namespace {
// Frame times are sums of float-ish steps; a timer due at 0.1 s must fire on the
// sixth 1/60 s frame even when the sum lands a hair below.
constexpr double kDueTolerance = 1e-6; // seconds

// NaN fails the comparison and infinity fails isfinite, so both become 0 like a negative delay.
double NonNegative(float seconds) {
    return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0;
}
} // namespace

Timers::Timers(Runtime& r) : runtime(r), store(std::make_shared<detail::TimerStore>()) {
    store->Prepare(kTimerRoom);
}

Timers::~Timers() = default;

double Timers::Now(TimerClock clock) const {
    const Time& t = runtime.GetTime();
    return clock == TimerClock::Real ? t.UnscaledTimeD() : t.GameTimeD();
}

Subscription Timers::Add(detail::TimerKind kind, double seconds, Callback<void()> callback,
                         TimerClock clock) {
    if (!callback) {
        return {};
    }
    const Time& t = runtime.GetTime();
    // The tick must come from the same counter that Run is given for this kind's list, since Run
    // compares the two for equality.
    std::uint64_t tick = kind == detail::TimerKind::FixedStep ? t.FixedStepCount() : t.FrameCount();
    std::uint32_t index = store->Add(kind, std::move(callback), tick);
    detail::TimerEntry& e = store->entries[index];
    e.clock = clock;
    e.period = seconds;
    e.due = Now(clock) + seconds;
    return Subscription(store, index, e.serial);
}

Subscription Timers::After(float seconds, Callback<void()> callback, TimerClock clock) {
    return Add(detail::TimerKind::Once, NonNegative(seconds), std::move(callback), clock);
}

Subscription Timers::Every(float seconds, Callback<void()> callback, TimerClock clock) {
    return Add(detail::TimerKind::Repeat, NonNegative(seconds), std::move(callback), clock);
}

Subscription Timers::EveryFrame(Callback<void()> callback) {
    return Add(detail::TimerKind::Frame, 0.0, std::move(callback), TimerClock::Game);
}

Subscription Timers::EveryLateFrame(Callback<void()> callback) {
    return Add(detail::TimerKind::LateFrame, 0.0, std::move(callback), TimerClock::Game);
}

Subscription Timers::EveryFixedStep(Callback<void()> callback) {
    return Add(detail::TimerKind::FixedStep, 0.0, std::move(callback), TimerClock::Game);
}

std::size_t Timers::ActiveCount() const {
    std::size_t n = 0;
    for (const detail::TimerEntry& e : store->entries) {
        // Owners are tested here because an entry whose owner is gone stays marked live until a
        // pass reaches it.
        if (e.live && !detail::TimerStore::OwnerGone(e)) {
            ++n;
        }
    }
    return n;
}

void Timers::Run(std::uint8_t listIndex, std::uint64_t tick) {
    auto list = static_cast<detail::TimerList>(listIndex);
    detail::TimerStore& s = *store;
    s.Compact(list);
    // While this flag is set Compact returns early, so a callback's cancellations cannot free a
    // slot or shift the list under the index i.
    s.iterating[list] = true;
    // Entries created by callbacks are appended past `n` and wait for the next pass.
    std::size_t n = s.lists[list].size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::TimerEntry& e = s.entries[s.lists[list][i]];
        if (!e.live || e.createdTick == tick) {
            continue;
        }
        if (detail::TimerStore::OwnerGone(e)) {
            e.live = false;
            ++s.endings;
            continue;
        }
        switch (e.kind) {
        case detail::TimerKind::Once:
            if (Now(e.clock) + kDueTolerance < e.due) {
                continue;
            }
            e.live = false; // reads as ended inside its own callback
            ++s.endings;
            e.callback();
            break;
        case detail::TimerKind::Repeat: {
            double now = Now(e.clock);
            if (now + kDueTolerance < e.due) {
                continue;
            }
            // With period 0.5, due 1.0 and now 1.02 the next due time is 1.5, which keeps the
            // beat. At now 1.6 that 1.5 is already past, so the schedule restarts at 2.1 instead
            // of firing once a frame to catch up.
            e.due += e.period;
            if (e.due <= now + kDueTolerance) {
                e.due = now + e.period;
            }
            e.callback();
            break;
        }
        default:
            e.callback();
            break;
        }
    }
    s.iterating[list] = false;
    s.Compact(list);
}

void Timers::OnFixedStep() {
    Run(detail::kFixedList, runtime.GetTime().FixedStepCount());
}

void Timers::OnFrame() {
    // Physics steps may not run for a while (pause); keep their list tidy anyway.
    store->Compact(detail::kFixedList);
    Run(detail::kFrameList, runtime.GetTime().FrameCount());
}

void Timers::OnLateFrame() {
    Run(detail::kLateList, runtime.GetTime().FrameCount());
}

} // namespace Engine

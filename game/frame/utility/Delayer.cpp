#include "game/frame/utility/Delayer.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"

#include <algorithm>
#include <limits>

namespace Vond::Utility {

namespace {

// The cancelled ids of one runtime: a fresh runtime starts with none.
struct DelayerState final : Engine::System {
    explicit DelayerState(Engine::Runtime&) {}
    std::vector<std::int32_t> Cancelled;
};

std::vector<std::int32_t>& Cancelled() {
    return Engine::Runtime::Current().Get<DelayerState>().Cancelled;
}

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

std::int32_t Delayer::Delay(float duration, Engine::Callback<void()> action) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    std::int32_t id = 0;
    do {
        id = runtime.GetRandom().Range(0, std::numeric_limits<std::int32_t>::max());
    } while (Contains(Cancelled(), id));

    // Timers::After fires in the first frame at which the game time has reached
    // the end, which is exactly the per-frame check the delay needs.
    runtime.Get<Engine::Timers>()
        .After(duration,
               [id, action = std::move(action)] {
                   auto& cancelled = Cancelled();
                   auto it = std::find(cancelled.begin(), cancelled.end(), id);
                   if (it != cancelled.end()) {
                       cancelled.erase(it);
                       return;
                   }
                   if (action) {
                       action();
                   }
               })
        .Detach();
    return id;
}

void Delayer::CancelDelay(std::int32_t delayId) {
    auto& cancelled = Cancelled();
    if (!Contains(cancelled, delayId)) {
        cancelled.push_back(delayId);
    }
}

const std::vector<std::int32_t>& Delayer::CancelledDelays() {
    return Cancelled();
}

} // namespace Vond::Utility

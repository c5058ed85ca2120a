#pragma once
// Delayed calls that can be cancelled by id: the panels' appear/disappear delays.
// A delay counts game time, so it waits through a pause (time scale 0). The ids
// and the cancelled list belong to the running engine instance, so each test
// starts clean.

#include "engine/core/Callback.hpp"

#include <cstdint>
#include <vector>

namespace Vond::Utility {

class Delayer {
public:
    // Calls `action` (may be empty) once `duration` seconds of game time have
    // passed, checked once per frame. Returns the delay's id, drawn from
    // 0..2147483646 and never one that is waiting in the cancelled list.
    static std::int32_t Delay(float duration, Engine::Callback<void()> action);
    // The delay with this id skips its action when it ends. Cancelling an id
    // that is not running keeps it listed until a delay with that id ends.
    static void CancelDelay(std::int32_t delayId);
    static const std::vector<std::int32_t>& CancelledDelays();
};

} // namespace Vond::Utility

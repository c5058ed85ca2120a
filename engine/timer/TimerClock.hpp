#pragma once
// Which clock a timer counts: game time follows the time scale (and stops while
// it is 0), real time follows the platform clock.

#include <cstdint>

namespace Engine {

enum class TimerClock : std::uint8_t {
    Game, // scaled seconds: slowed by slow motion, stopped by a pause
    Real, // unscaled seconds: keeps running through a pause
};

} // namespace Engine

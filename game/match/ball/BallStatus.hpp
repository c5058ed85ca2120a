#pragma once
// Which half the ball in flight will land in, as the rally flow keeps it.
// Stored as 32-bit integers; other code compares and does arithmetic on the values.

#include <cstdint>

namespace Vond::Dunewave {

enum class BallStatus : std::int32_t {
    Waiting = 0, // before the first flight of a match
    PlayerArea = 1,
    EnemyArea = 2,
    Dunk = 3, // the player is aiming a dunk: no scoring
};

} // namespace Vond::Dunewave

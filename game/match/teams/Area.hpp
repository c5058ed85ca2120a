#pragma once
// Depth band of the player's half-court, counted from the net.
// Stored as 32-bit integers; other code compares and does arithmetic on the values.

#include <cstdint>

namespace Vond::Dunewave {

enum class Area : std::int32_t {
    Front = 0,
    Mid = 1,
    Back = 2,
};

} // namespace Vond::Dunewave

#pragma once
// What an athlete does on reaching the ball; the values from NormalDunk up are the dunks.
// Stored as 32-bit integers; other code compares and does arithmetic on the values.

#include <cstdint>

namespace Vond::Dunewave {

enum class BallReactions : std::int32_t {
    LowHeightPass = 0,
    MidHeightPass = 1,
    HighHeightPass = 2,
    NormalDunk = 3,
    EpicDunk = 4,
};

} // namespace Vond::Dunewave

#pragma once
// Side of a half-court: left is -x, right is +x.
// Stored as 32-bit integers; other code compares and does arithmetic on the values.

#include <cstdint>

namespace Vond::Dunewave {

enum class AreaSide : std::int32_t {
    LeftSide = 0,
    RightSide = 1,
    None = 2,
};

} // namespace Vond::Dunewave

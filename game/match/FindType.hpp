#pragma once
// How a point of a court area is chosen.
// Stored as 32-bit integers; other code compares and does arithmetic on the values.

#include <cstdint>

namespace Vond::Dunewave {

enum class FindType : std::int32_t {
    Random = 0,
    Nearest = 1,
    Furthest = 2,
};

} // namespace Vond::Dunewave

#pragma once
// Kind of serve; serve records are looked up by it. Every serve of a match asks for EpicJumpService.
// Stored as 32-bit integers; other code compares and does arithmetic on the values.

#include <cstdint>

namespace Vond::Dunewave {

enum class Services : std::int32_t {
    NormalService = 0,
    EpicJumpService = 1,
};

} // namespace Vond::Dunewave

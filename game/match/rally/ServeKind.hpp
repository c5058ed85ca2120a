#pragma once
// Kind of serve; serve records are looked up by it. Every serve of a match asks for EpicJump.
// Stored as 32-bit integers; other code compares and does arithmetic on the values.

#include <cstdint>

namespace Vond::Dunewave {

enum class ServeKind : std::int32_t {
    Normal = 0,
    EpicJump = 1,
};

} // namespace Vond::Dunewave

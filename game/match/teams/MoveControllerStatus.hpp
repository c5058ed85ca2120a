#pragma once
// Whether an athlete's own movement control (joystick steering for the player's athlete) runs.
// Stored as 32-bit integers; other code compares and does arithmetic on the values.

#include <cstdint>

namespace Vond::Dunewave {

enum class MoveControllerStatus : std::int32_t {
    Deactivate = 0,
    Active = 1,
};

} // namespace Vond::Dunewave

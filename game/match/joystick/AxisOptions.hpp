#pragma once
// Which axes of the on-screen joystick are live. Stored as 32-bit integers in
// scene data.

#include <cstdint>

namespace Vond::Dunewave {

enum class AxisOptions : std::int32_t {
    Both = 0,
    Horizontal = 1, // the vertical input is always 0
    Vertical = 2,   // the horizontal input is always 0
};

} // namespace Vond::Dunewave

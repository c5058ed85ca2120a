#pragma once
// How the level waits for the player: None starts at once; the others wait for
// the first touch and pick the tutorial page.

#include <cstdint>

namespace Vond::Managers {

enum class ControllerType : std::int32_t {
    None = 0,
    Tap = 1,
    HoldDown = 2,
    Swipe = 3,
    Swerve = 4,
    HorizontalSwerve = 5,
};

} // namespace Vond::Managers

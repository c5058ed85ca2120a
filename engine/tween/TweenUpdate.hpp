#pragma once
// Which clock advances a tween, and in which phase of the frame.

#include <cstdint>

namespace Engine {

enum class TweenUpdate : std::uint8_t {
    Frame,     // frame phase, game (scaled) time: slowed and paused with the time scale
    FixedStep, // inside each physics step, 0.02 s of game time per step
    Unscaled,  // frame phase, real time: ignores the time scale (pause menus, the time scale itself)
};

} // namespace Engine

#pragma once
// Easing kinds for tweens: the Penner curves, mapping progress t in [0, 1] to an
// eased fraction. Every curve starts at 0 and ends at 1; the Back curves overshoot
// past the ends on the way (by `overshoot`, 1.70158 for about 10 %).

#include <cstdint>

namespace Engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad, // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBack) + 1;

// `t` is clamped to [0, 1]; the result may leave [0, 1] for the Back kinds.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace Engine

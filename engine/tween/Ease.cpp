/*
 * Maps a clamped progress value to an eased fraction with one closed formula per kind; only the
 * Back kinds read the overshoot argument.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace Engine {

float Evaluate(Ease ease, float t, float overshoot) {
    // Clamping first keeps the square roots of the Circ kinds from going negative, and makes a
    // step past the end land on the end value.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    constexpr float pi = std::numbers::pi_v<float>;
    const float s = overshoot;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * pi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * pi * 0.5f);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        // Two mirrored halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) * 0.5f;
    case Ease::InBack:
        return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        // Each half is scaled by 0.5, which would also shrink its overshoot; the enlarged c
        // counters that. The default 1.70158 becomes about 2.595.
        float c = s * 1.525f;
        if (t < 0.5f) {
            float u = 2.0f * t;
            return u * u * ((c + 1.0f) * u - c) * 0.5f;
        }
        float u = 2.0f * t - 2.0f;
        return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
    }
    }
    // Reached only with a value outside the enumerators, which then eases linearly.
    return t;
}

} // namespace Engine

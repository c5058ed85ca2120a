#include "game/frame/utility/EasingCurve.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vond::Utility {

EasingCurve EasingCurve::Linear() {
    return EasingCurve([](float t) { return t; });
}

EasingCurve EasingCurve::InOutSine() {
    return EasingCurve([](float t) { return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) * 0.5f; });
}

EasingCurve EasingCurve::OutCirc() {
    return EasingCurve([](float t) { return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f))); });
}

float EasingCurve::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return curve ? curve(t) : t;
}

} // namespace Vond::Utility

#pragma once
// An easing curve over [0, 1] for the decorative motions: one of the tween
// module's easing kinds, or any function for a hand-made shape. An empty curve
// is linear. Output is not clamped; callers that need [0, 1] clamp it.

#include "engine/tween/Ease.hpp"

#include <functional>

namespace Vond::Utility {

class EasingCurve {
public:
    EasingCurve() = default;
    explicit EasingCurve(Engine::Ease kind);
    explicit EasingCurve(std::function<float(float)> curve) : curve(std::move(curve)) {}

    // `t` is clamped to [0, 1] before the curve sees it.
    float Evaluate(float t) const;
    float operator()(float t) const { return Evaluate(t); }

private:
    std::function<float(float)> curve;
};

} // namespace Vond::Utility

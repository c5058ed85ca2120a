#pragma once
// A small easing curve over [0, 1] for the helpers here (the time-scale tween and
// the decorative motions): one of a few named shapes, or any function. Output is
// not clamped; callers that need [0, 1] clamp it themselves.

#include <functional>

namespace Vond::Utility {

class EasingCurve {
public:
    EasingCurve() = default;
    explicit EasingCurve(std::function<float(float)> curve) : curve(std::move(curve)) {}

    static EasingCurve Linear();
    static EasingCurve InOutSine();
    // Fast at first, settling at the end: sqrt(1 - (t - 1)^2).
    static EasingCurve OutCirc();

    // `t` is clamped to [0, 1] before the curve sees it; an empty curve is linear.
    float Evaluate(float t) const;
    float operator()(float t) const { return Evaluate(t); }

private:
    std::function<float(float)> curve;
};

} // namespace Vond::Utility

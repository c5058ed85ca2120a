/*
 * Limits the input to [0, 1], then applies the curve; with none set, the limited input is
 * returned.
 */
#include "game/frame/utility/EasingCurve.hpp"

#include <algorithm>

namespace Vond::Utility {

EasingCurve::EasingCurve(Engine::Ease kind) : curve([kind](float t) { return Engine::Evaluate(kind, t); }) {}

float EasingCurve::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return curve ? curve(t) : t;
}

} // namespace Vond::Utility

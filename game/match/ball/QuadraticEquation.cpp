/*
 * Solves a quadratic by the sign of its discriminant, always returning two numbers.
 */
#include "game/match/ball/QuadraticEquation.hpp"

#include <cmath>

namespace Vond::Managers {

// For (1, -3, 2) the discriminant is 1 and the result (1, 2).
std::array<float, 2> QuadraticEquation::Roots(float a, float b, float c) {
    const float d = b * b - 4.0f * a * c;
    if (d > 0.0f) {
        const float root = std::sqrt(d);
        return {(-b - root) / (2.0f * a), (root - b) / (2.0f * a)};
    }
    if (d == 0.0f) {
        return {-b / (2.0f * a), 0.0f};
    }
    return {0.0f, 0.0f}; // negative or NaN
}

} // namespace Vond::Managers

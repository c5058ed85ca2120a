#pragma once
// Roots of a·x² + b·x + c = 0 for the shot solver. With two real roots the
// smaller comes first; a double root comes back as (root, 0); no real root as (0, 0).

#include "engine/core/Behaviour.hpp"

#include <array>

namespace Vond::Managers {

class QuadraticEquation : public Engine::Behaviour {
public:
    float AValue = 0.0f;
    float BValue = 0.0f;
    float CValue = 0.0f;

    // Root 0 = (-b - √D) / 2a and root 1 = (√D - b) / 2a, so for a > 0 root 0
    // is the earlier crossing. D < 0 or not a number gives (0, 0).
    static std::array<float, 2> Roots(float a, float b, float c);
    std::array<float, 2> GetResultQuadraticEquation(float a, float b, float c) const {
        return Roots(a, b, c);
    }
    // Solves with the behaviour's own coefficients; the result is dropped (an editor probe).
    void GetResult() const { (void)Roots(AValue, BValue, CValue); }
};

} // namespace Vond::Managers

#pragma once
// Conversions between the mixer's parameter units and linear gain.

#include <cmath>

namespace Engine::detail {

inline constexpr float kSilentDb = -80.0f; // at or below: exactly silent
inline constexpr float kMaxDb = 20.0f;

inline float DbToGain(float db) {
    return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

} // namespace Engine::detail

/*
 * Computes low-pass coefficients already divided by a0, so Process needs no division, and clears
 * filter state too small to hear.
 */
#include "engine/audio/detail/Biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::detail {

void Biquad::SetLowpass(double cutoffHz, double sampleRate, double q) {
    // Keeps w0 above zero and below pi, where its sine is positive; at 48 kHz the upper limit is
    // 23520 Hz.
    const double fc = std::clamp(cutoffHz, 1.0, 0.49 * sampleRate);
    const double w0 = 2.0 * std::numbers::pi * fc / sampleRate;
    const double cosw = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    b0 = (1.0 - cosw) * 0.5 / a0;
    b1 = (1.0 - cosw) / a0;
    b2 = b0;
    a1 = -2.0 * cosw / a0;
    a2 = (1.0 - alpha) / a0;
}

void Biquad::FlushDenormals() {
    constexpr double tiny = 1e-20;
    if (std::abs(z1) < tiny) {
        z1 = 0.0;
    }
    if (std::abs(z2) < tiny) {
        z2 = 0.0;
    }
}

} // namespace Engine::detail

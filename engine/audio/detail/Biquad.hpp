#pragma once
// Second-order low-pass (RBJ cookbook), transposed direct form II in double:
// at 100 Hz and 48 kHz the poles sit close to 1 and float state would hiss.

namespace Engine::detail {

class Biquad {
public:
    static constexpr double kButterworthQ = 0.70710678118654752;

    // cutoffHz is clamped below Nyquist; q is the resonance (0.707 = flat pass band).
    void SetLowpass(double cutoffHz, double sampleRate, double q = kButterworthQ);
    void Reset() { z1 = z2 = 0.0; }
    float Process(float in) {
        const double x = in;
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return static_cast<float>(y);
    }
    // Zeroes state that has decayed into denormal range (slow on most CPUs).
    void FlushDenormals();

private:
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double z1 = 0.0, z2 = 0.0;
};

} // namespace Engine::detail

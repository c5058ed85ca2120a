#pragma once
// The master output's last stage: a peak limiter that keeps every sample at or
// under the ceiling, so a whistle over a ball hit over the music never reaches
// the device's full scale (where it would clip hard). Below the ceiling it is
// exactly transparent. Over it, the gain drops at once to what the sample
// needs (no look-ahead, so no latency), holds for a few milliseconds and
// recovers smoothly; a brief pile-up is turned down rather than squared off.

#include <algorithm>
#include <cmath>

namespace Engine::detail {

class Limiter {
public:
    static constexpr float kCeiling = 0.8912509f; // -1 dBFS: room for the device's own conversion
    static constexpr int kHoldFrames = 240;       // 5 ms before the gain starts to recover
    static constexpr float kReleaseSeconds = 0.08f;

    Limiter() : release(std::exp(-1.0f / (kReleaseSeconds * 48000.0f))) {}

    void Process(float* samples, int frames) {
        for (int i = 0; i < frames; ++i) {
            const float a = std::abs(samples[i]);
            const float needed = a > kCeiling ? 1.0f - kCeiling / a : 0.0f;
            if (needed > cut) {
                cut = needed;
                hold = kHoldFrames;
            } else if (hold > 0) {
                --hold;
            } else if (cut > 0.0f) {
                cut = std::max(needed, Released(cut * release));
            }
            // The clamp only catches the last bit of rounding in x * (ceiling / |x|).
            samples[i] = cut > 0.0f ? std::clamp(samples[i] * (1.0f - cut), -kCeiling, kCeiling) : samples[i];
        }
    }
    // Time passing unheard: the gain recovers as it would have.
    void Pass(int frames) {
        const int recovering = frames - hold;
        hold = std::max(0, hold - frames);
        if (recovering > 0 && cut > 0.0f) {
            cut = Released(cut * std::pow(release, static_cast<float>(recovering)));
        }
    }
    float Gain() const { return 1.0f - cut; }

private:
    // Under a hundred-thousandth the cut is gone, so a quiet mix comes out bit for bit.
    static float Released(float c) { return c < 1e-5f ? 0.0f : c; }

    float release;
    float cut = 0.0f; // 1 - gain, kept as the reduction so the recovery does not stall in float
    int hold = 0;
};

} // namespace Engine::detail

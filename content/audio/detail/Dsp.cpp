/*
 * Works out coefficients for the second-order filters, fills the sine table that FastSin reads,
 * and reshapes finished buffers in place. The filter makers return a Biquad with empty history, so
 * each voice needs its own copy.
 */
#include "content/audio/detail/Dsp.hpp"

#include <algorithm>
#include <array>

namespace Vond::Content::Audio::detail {

namespace {
std::array<float, kSineTableSize + 1> MakeSineTable() {
    std::array<float, kSineTableSize + 1> table{};
    // The loop includes the extra last entry because FastSin reads i + 1, which is 4096 when i is
    // 4095.
    for (int i = 0; i <= kSineTableSize; ++i) {
        table[static_cast<std::size_t>(i)] =
            static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
    }
    return table;
}
} // namespace

// Another file's static initializer must not rely on FastSin: the table may not be filled yet.
const std::array<float, kSineTableSize + 1> kSineTable = MakeSineTable();

Biquad Biquad::LowPass(float hz, float q) {
    float w = kTwoPi * hz / kRate;
    float alpha = std::sin(w) / (2.0f * q);
    float cw = std::cos(w);
    Biquad f;
    float a0 = 1.0f + alpha;
    // At 0 Hz numerator and denominator both sum to 2 * (1 - cw) / a0, so lows pass at gain 1.
    f.b0 = (1.0f - cw) * 0.5f / a0;
    f.b1 = (1.0f - cw) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0f * cw / a0;
    f.a2 = (1.0f - alpha) / a0;
    return f;
}

Biquad Biquad::HighPass(float hz, float q) {
    float w = kTwoPi * hz / kRate;
    float alpha = std::sin(w) / (2.0f * q);
    float cw = std::cos(w);
    Biquad f;
    float a0 = 1.0f + alpha;
    f.b0 = (1.0f + cw) * 0.5f / a0;
    f.b1 = -(1.0f + cw) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0f * cw / a0;
    f.a2 = (1.0f - alpha) / a0;
    return f;
}

Biquad Biquad::BandPass(float hz, float q) {
    float w = kTwoPi * hz / kRate;
    float alpha = std::sin(w) / (2.0f * q);
    float cw = std::cos(w);
    Biquad f;
    float a0 = 1.0f + alpha;
    f.b0 = alpha / a0;
    f.b1 = 0.0f;
    f.b2 = -alpha / a0;
    f.a1 = -2.0f * cw / a0;
    f.a2 = (1.0f - alpha) / a0;
    return f;
}

void Normalize(std::vector<float>& samples, float peak) {
    float largest = 0.0f;
    for (float s : samples) {
        largest = std::max(largest, std::abs(s));
    }
    if (largest <= 0.0f) {
        return;
    }
    float gain = peak / largest;
    for (float& s : samples) {
        s *= gain;
    }
}

void FadeOut(std::vector<float>& samples, float seconds) {
    auto frames = std::min(samples.size(), static_cast<std::size_t>(Frames(seconds)));
    for (std::size_t i = 0; i < frames; ++i) {
        // Counts back from the end: the last sample is multiplied by 0, and with 480 frames the
        // earliest one by 479/480.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
    }
}

void FoldTail(std::vector<float>& samples, std::size_t loopFrames) {
    if (loopFrames == 0) {
        return;
    }
    for (std::size_t i = loopFrames; i < samples.size(); ++i) {
        // The modulo lets a tail longer than the loop wrap several times: with loopFrames 100,
        // sample 250 lands on 50.
        samples[i % loopFrames] += samples[i];
    }
    samples.resize(std::min(samples.size(), loopFrames));
}

} // namespace Vond::Content::Audio::detail

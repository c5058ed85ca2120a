#pragma once
// The small kit every generated sound is built from: a table sine, seeded
// noise, biquad and formant filters, and the helpers that place a rendered
// note into a (possibly looping) buffer. Everything runs at the mixer's
// 48 kHz and in float; phases are in cycles (0..1), times in seconds.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Vond::Content::Audio::detail {

inline constexpr float kRate = 48000.0f;
inline constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

inline int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}
inline float MidiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

inline constexpr int kSineTableSize = 4096;
// One cycle of sine and the first value again, filled before main.
extern const std::array<float, kSineTableSize + 1> kSineTable;

// sin(2 pi phase) for phase >= 0 in cycles (any number of them); a table
// with linear interpolation, about -90 dB of error and far cheaper than std::sin.
inline float FastSin(float phase) {
    float p = phase * static_cast<float>(kSineTableSize);
    auto whole = static_cast<int>(p);
    float frac = p - static_cast<float>(whole);
    auto i = static_cast<std::size_t>(whole & (kSineTableSize - 1));
    return kSineTable[i] + frac * (kSineTable[i + 1] - kSineTable[i]);
}

// Deterministic white noise in -1..1.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<std::int32_t>(state)) * (1.0f / 2147483648.0f);
    }
    // Uniform in lo..hi.
    float Range(float lo, float hi) { return lo + (hi - lo) * (0.5f * Next() + 0.5f); }

private:
    std::uint32_t state;
};

// RBJ second-order filter, direct form I.
class Biquad {
public:
    static Biquad LowPass(float hz, float q = 0.7071f);
    static Biquad HighPass(float hz, float q = 0.7071f);
    // Peak gain 1 at `hz`.
    static Biquad BandPass(float hz, float q);

    float Process(float x) {
        float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Two-pole resonance with unit gain at 0 Hz, so a chain of them shapes a
// spectrum the way a vocal tract's formants do. Retune freely between samples.
class Resonator {
public:
    void Tune(float hz, float bandwidthHz) {
        float r = std::exp(-std::numbers::pi_v<float> * bandwidthHz / kRate);
        c = -r * r;
        b = 2.0f * r * std::cos(kTwoPi * hz / kRate);
        a = 1.0f - b - c;
    }
    float Process(float x) {
        float y = a * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    float a = 1, b = 0, c = 0, y1 = 0, y2 = 0;
};

// Exponential decay reaching 1/e after `tau` seconds, stepped per sample.
class Decay {
public:
    explicit Decay(float tau, float start = 1.0f) : value(start), factor(std::exp(-1.0f / (tau * kRate))) {}
    float Next() {
        float v = value;
        value *= factor;
        return v;
    }

private:
    float value;
    float factor;
};

// Scales so the largest |sample| is `peak` (silence stays silence).
void Normalize(std::vector<float>& samples, float peak);

// Ramps the last `seconds` down to silence, so a cut tail cannot click.
void FadeOut(std::vector<float>& samples, float seconds);

// Makes a seamless loop of the first `loopFrames`: the tails rendered past
// them are added back at the start, as they would sound on the next pass.
void FoldTail(std::vector<float>& samples, std::size_t loopFrames);

} // namespace Vond::Content::Audio::detail

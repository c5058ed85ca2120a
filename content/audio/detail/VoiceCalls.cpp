#include "content/audio/detail/Generators.hpp"
#include "content/audio/detail/Instruments.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Vond::Content::Audio::detail {

namespace {

// Formant synthesis: a glottal pulse train (the voice) and breath noise go
// through a chain of four resonances that move from one speech sound to the
// next; hiss and plosive bursts are added after the chain.

struct Formants {
    float F1, F2, F3;
};

// Adult female values, Hz.
constexpr Formants kEe{330, 2750, 3300}; // "ee" of yes-glide, hey-end
constexpr Formants kIh{430, 2480, 3070}; // "i" of here
constexpr Formants kEh{610, 2330, 2990}; // "e" of yes
constexpr Formants kAe{860, 2050, 2850}; // "a" of yeah
constexpr Formants kAh{850, 1220, 2810}; // "a" of mine, now
constexpr Formants kUh{760, 1400, 2780}; // "u" of up, hup
constexpr Formants kOh{560, 950, 2700};  // "o" of go
constexpr Formants kOo{380, 950, 2670};  // "oo", the tail of go, now
constexpr Formants kEr{550, 1600, 2800}; // "uh" of here
constexpr Formants kNasalM{280, 1100, 2500};
constexpr Formants kNasalN{280, 1700, 2600};

// One point of the call; values glide linearly to the next point.
struct Key {
    float T; // s
    Formants F;
    float Voice;  // glottal level 0..1
    float Breath; // aspiration ("h") through the formants
    float Hiss;   // "s" noise, added after them
    float Pitch;  // times the call's base pitch
};

struct Burst {
    float T;  // s
    float Hz; // noise band centre
    float Gain;
};

struct Call {
    const char* Word;
    float BaseHz; // fundamental
    std::initializer_list<Key> Keys;
    std::initializer_list<Burst> Bursts;
};

const std::array<Call, kVoiceCallCount>& Calls() {
    static const std::array<Call, kVoiceCallCount> calls = {{
        {"hey!",
         300,
         {{0.00f, kEh, 0.0f, 0.0f, 0, 1.00f},
          {0.02f, kEh, 0.0f, 0.6f, 0, 1.00f},
          {0.08f, kEh, 0.2f, 0.4f, 0, 1.05f},
          {0.11f, kEh, 1.0f, 0.05f, 0, 1.12f},
          {0.22f, kEh, 1.0f, 0.05f, 0, 1.10f},
          {0.33f, kEe, 0.8f, 0.05f, 0, 0.95f},
          {0.40f, kEe, 0.0f, 0.0f, 0, 0.85f}},
         {}},
        {"mine!",
         290,
         {{0.00f, kNasalM, 0.0f, 0, 0, 0.95f},
          {0.02f, kNasalM, 0.35f, 0, 0, 0.95f},
          {0.08f, kNasalM, 0.35f, 0, 0, 1.00f},
          {0.11f, kAh, 1.0f, 0.03f, 0, 1.12f},
          {0.24f, kAh, 1.0f, 0.03f, 0, 1.10f},
          {0.34f, kEe, 0.9f, 0.03f, 0, 0.98f},
          {0.38f, kNasalN, 0.35f, 0, 0, 0.92f},
          {0.46f, kNasalN, 0.0f, 0, 0, 0.85f}},
         {}},
        {"go!",
         310,
         {{0.000f, kOh, 0.0f, 0, 0, 1.00f},
          {0.025f, kOh, 0.0f, 0, 0, 1.00f},
          {0.040f, kOh, 0.9f, 0.05f, 0, 1.10f},
          {0.200f, kOh, 1.0f, 0.03f, 0, 1.08f},
          {0.300f, kOo, 0.8f, 0.03f, 0, 0.95f},
          {0.360f, kOo, 0.0f, 0, 0, 0.88f}},
         {{0.02f, 1800, 0.5f}}},
        {"yes!",
         305,
         {{0.00f, kEe, 0.0f, 0, 0, 1.05f},
          {0.03f, kEe, 0.7f, 0, 0, 1.08f},
          {0.09f, kEh, 1.0f, 0.03f, 0, 1.15f},
          {0.20f, kEh, 1.0f, 0.03f, 0, 1.05f},
          {0.25f, kEh, 0.0f, 0.05f, 0.3f, 0.95f},
          {0.28f, kEh, 0.0f, 0.0f, 0.8f, 0.95f},
          {0.40f, kEh, 0.0f, 0.0f, 0.5f, 0.95f},
          {0.44f, kEh, 0.0f, 0.0f, 0.0f, 0.95f}},
         {}},
        {"yeah!",
         280,
         {{0.00f, kEe, 0.0f, 0, 0, 1.00f},
          {0.03f, kEe, 0.7f, 0, 0, 1.05f},
          {0.10f, kAe, 1.0f, 0.03f, 0, 1.15f},
          {0.28f, kAe, 1.0f, 0.03f, 0, 1.00f},
          {0.38f, kEr, 0.6f, 0.03f, 0, 0.85f},
          {0.44f, kEr, 0.0f, 0, 0, 0.80f}},
         {}},
        {"ho!",
         270,
         {{0.00f, kOh, 0.0f, 0.0f, 0, 1.0f},
          {0.02f, kOh, 0.0f, 0.6f, 0, 1.0f},
          {0.07f, kOh, 0.3f, 0.3f, 0, 1.05f},
          {0.10f, kOh, 1.0f, 0.05f, 0, 1.12f},
          {0.24f, kOh, 0.9f, 0.03f, 0, 1.00f},
          {0.30f, kOo, 0.0f, 0.0f, 0, 0.90f}},
         {}},
        {"up!",
         320,
         {{0.00f, kUh, 0.0f, 0, 0, 1.05f},
          {0.02f, kUh, 1.0f, 0.05f, 0, 1.12f},
          {0.14f, kUh, 1.0f, 0.03f, 0, 1.05f},
          {0.17f, kUh, 0.0f, 0.0f, 0, 1.00f},
          {0.26f, kUh, 0.0f, 0.0f, 0, 1.00f}},
         {{0.22f, 1000, 0.35f}}},
        {"nice!",
         295,
         {{0.00f, kNasalN, 0.0f, 0, 0, 0.95f},
          {0.02f, kNasalN, 0.35f, 0, 0, 1.00f},
          {0.07f, kNasalN, 0.35f, 0, 0, 1.02f},
          {0.10f, kAh, 1.0f, 0.03f, 0, 1.12f},
          {0.20f, kAh, 1.0f, 0.03f, 0, 1.08f},
          {0.27f, kEe, 0.8f, 0.03f, 0, 0.98f},
          {0.30f, kEe, 0.0f, 0.05f, 0.5f, 0.95f},
          {0.42f, kEe, 0.0f, 0.0f, 0.5f, 0.95f},
          {0.46f, kEe, 0.0f, 0.0f, 0.0f, 0.95f}},
         {}},
        {"now!",
         285,
         {{0.00f, kNasalN, 0.0f, 0, 0, 0.95f},
          {0.02f, kNasalN, 0.35f, 0, 0, 1.00f},
          {0.07f, kNasalN, 0.35f, 0, 0, 1.02f},
          {0.10f, kAh, 1.0f, 0.03f, 0, 1.15f},
          {0.24f, kAh, 1.0f, 0.03f, 0, 1.08f},
          {0.36f, kOo, 0.8f, 0.03f, 0, 0.92f},
          {0.42f, kOo, 0.0f, 0, 0, 0.85f}},
         {}},
        {"here!",
         315,
         {{0.00f, kIh, 0.0f, 0.0f, 0, 1.00f},
          {0.02f, kIh, 0.0f, 0.5f, 0, 1.00f},
          {0.07f, kIh, 0.3f, 0.3f, 0, 1.05f},
          {0.10f, kIh, 1.0f, 0.03f, 0, 1.12f},
          {0.22f, kIh, 1.0f, 0.03f, 0, 1.08f},
          {0.34f, kEr, 0.8f, 0.03f, 0, 0.92f},
          {0.40f, kEr, 0.0f, 0, 0, 0.85f}},
         {}},
        {"hup!",
         330,
         {{0.00f, kUh, 0.0f, 0.0f, 0, 1.0f},
          {0.02f, kUh, 0.0f, 0.6f, 0, 1.0f},
          {0.06f, kUh, 0.3f, 0.3f, 0, 1.05f},
          {0.08f, kUh, 1.0f, 0.05f, 0, 1.12f},
          {0.17f, kUh, 1.0f, 0.03f, 0, 1.05f},
          {0.20f, kUh, 0.0f, 0.0f, 0, 1.00f},
          {0.28f, kUh, 0.0f, 0.0f, 0, 1.00f}},
         {{0.25f, 1000, 0.35f}}},
        {"whoa!",
         275,
         {{0.00f, kOo, 0.0f, 0, 0, 0.95f},
          {0.03f, kOo, 0.6f, 0.05f, 0, 1.00f},
          {0.10f, kOh, 1.0f, 0.03f, 0, 1.12f},
          {0.26f, kAh, 1.0f, 0.03f, 0, 1.05f},
          {0.42f, kAh, 0.7f, 0.03f, 0, 0.85f},
          {0.50f, kAh, 0.0f, 0, 0, 0.78f}},
         {}},
    }};
    return calls;
}

Key Blend(const Key& a, const Key& b, float t) {
    float u = b.T > a.T ? std::clamp((t - a.T) / (b.T - a.T), 0.0f, 1.0f) : 1.0f;
    auto mix = [u](float x, float y) { return x + (y - x) * u; };
    return {t,
            {mix(a.F.F1, b.F.F1), mix(a.F.F2, b.F.F2), mix(a.F.F3, b.F.F3)},
            mix(a.Voice, b.Voice),
            mix(a.Breath, b.Breath),
            mix(a.Hiss, b.Hiss),
            mix(a.Pitch, b.Pitch)};
}

// Derivative of a Rosenberg glottal pulse at `phase` (cycles): a smooth
// opening, a sharper closing and a closed rest, which gives the voice its buzz.
float Glottal(float phase) {
    constexpr float kOpen = 0.42f;
    constexpr float kClose = 0.16f;
    constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;
    // Each half moves the flow by one, so the pulse carries no DC.
    if (phase < kOpen) {
        return FastSin(0.5f * phase / kOpen) * kHalfPi / kOpen;
    }
    if (phase < kOpen + kClose) {
        return -FastSin(0.25f * (phase - kOpen) / kClose) * kHalfPi / kClose;
    }
    return 0.0f;
}

constexpr int kControlFrames = 16; // formant glides are updated this often

} // namespace

const char* VoiceCallWord(int variant) {
    return Calls()[static_cast<std::size_t>(variant % kVoiceCallCount)].Word;
}

std::vector<float> VoiceCall(int variant) {
    const Call& call = Calls()[static_cast<std::size_t>(variant % kVoiceCallCount)];
    std::vector<Key> keys(call.Keys);
    int frames = Frames(keys.back().T + 0.02f);
    std::vector<float> out(static_cast<std::size_t>(frames), 0.0f);

    Noise noise(static_cast<std::uint32_t>(77 + variant * 13));
    std::array<Resonator, 4> tract;
    tract[3].Tune(4200.0f, 300.0f);
    Biquad hissBand = Biquad::HighPass(4500.0f, 0.8f);
    Biquad breathTilt = Biquad::HighPass(400.0f);
    Biquad rumble = Biquad::HighPass(90.0f); // nothing of a voice lives below
    float phase = 0.0f;
    float vibrato = 0.0f;
    float wander = 0.0f;
    std::size_t segment = 0;
    Key now = keys.front();
    for (int i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / kRate;
        if (i % kControlFrames == 0) {
            while (segment + 2 < keys.size() && t > keys[segment + 1].T) {
                ++segment;
            }
            now = Blend(keys[segment], keys[std::min(segment + 1, keys.size() - 1)], t);
            // Shouts have wide formants.
            tract[0].Tune(now.F.F1, 110.0f);
            tract[1].Tune(now.F.F2, 140.0f);
            tract[2].Tune(now.F.F3, 200.0f);
            wander += 0.02f * noise.Next() - 0.02f * wander;
        }
        float hz = call.BaseHz * now.Pitch * (1.0f + 0.012f * FastSin(vibrato) + wander);
        phase += hz / kRate;
        phase -= phase >= 1.0f ? 1.0f : 0.0f;
        vibrato += 5.5f / kRate;
        // An "h" sits 10-20 dB under its vowel, as in speech; the trace of air
        // inside the voiced vowel is kept, it is what makes it a shout.
        const float breathLevel = 0.2f + 0.8f * std::min(1.0f, now.Voice / 0.8f);
        float excitation =
            now.Voice * Glottal(phase) * 0.02f + breathLevel * now.Breath * breathTilt.Process(noise.Next());
        float y = excitation;
        for (auto& r : tract) {
            y = r.Process(y);
        }
        y += 0.25f * now.Hiss * hissBand.Process(noise.Next());
        out[static_cast<std::size_t>(i)] = rumble.Process(y);
    }
    for (const Burst& b : call.Bursts) {
        NoiseBurst(out, Frames(b.T), b.Hz, 1.5f, 0.006f, b.Gain * 0.5f,
                   static_cast<std::uint32_t>(5 + variant));
    }
    Normalize(out, 0.85f);
    return out;
}

} // namespace Vond::Content::Audio::detail

#include "content/audio/detail/Generators.hpp"
#include "content/audio/detail/Instruments.hpp"

#include <algorithm>

namespace Vond::Content::Audio::detail {

namespace {

// A referee's pea whistle: a bright tone from the whistle's chamber, warbled
// in both loudness and pitch by the pea spinning in the air stream (a trill of
// a few tens of Hz that never quite keeps time), over a little breath noise.
constexpr float kTrillHz = 34.0f;
constexpr float kTrillDepthHz = 140.0f; // pitch swing either side
constexpr float kTrillLoudness = 0.55f; // dip of the loudness per trill cycle, 0..1

void Blast(std::vector<float>& out, float start, float seconds, std::uint32_t seed) {
    int first = Frames(start);
    int frames = Frames(seconds);
    int attack = Frames(0.02f);
    int release = Frames(0.05f);
    Noise noise(seed);
    Biquad breath = Biquad::BandPass(kWhistleHz, 6.0f);
    Biquad rush = Biquad::BandPass(5000.0f, 0.8f);
    float phase = 0.0f;
    float trill = 0.0f;
    float rate = kTrillHz;
    for (int i = 0; i < frames && first + i < static_cast<int>(out.size()); ++i) {
        float t = static_cast<float>(i) / kRate;
        // Blowing up to pressure bends the pitch up into place; letting go drops it.
        float onset = 1.0f - 0.12f * std::exp(-t / 0.015f);
        float left = static_cast<float>(frames - i) / kRate;
        float letGo = 1.0f - 0.05f * std::exp(-left / 0.02f);
        if (i % 64 == 0) {
            rate = std::clamp(rate + 0.8f * noise.Next(), kTrillHz * 0.8f, kTrillHz * 1.2f);
        }
        trill += rate / kRate;
        trill -= trill >= 1.0f ? 1.0f : 0.0f;
        float pea = FastSin(trill);
        float hz = kWhistleHz * onset * letGo + kTrillDepthHz * pea;
        phase += hz / kRate;
        phase -= phase >= 1.0f ? 1.0f : 0.0f;
        float level = 1.0f - kTrillLoudness * (0.5f + 0.5f * FastSin(trill + 0.25f));
        float tone = FastSin(phase) + 0.12f * FastSin(2.0f * phase);
        float env = std::min({1.0f, static_cast<float>(i) / static_cast<float>(attack),
                              static_cast<float>(frames - i) / static_cast<float>(release)});
        float air = 1.5f * breath.Process(noise.Next()) +
                    0.05f * rush.Process(noise.Next()) * (1.0f + 4.0f * std::exp(-t / 0.03f));
        out[static_cast<std::size_t>(first + i)] += env * (level * tone + air);
    }
}

} // namespace

std::vector<float> Whistle(WhistleKind kind) {
    std::vector<float> out;
    switch (kind) {
    case WhistleKind::Long:
        out.assign(static_cast<std::size_t>(Frames(1.05f)), 0.0f);
        Blast(out, 0.0f, 1.0f, 11);
        break;
    case WhistleKind::Short:
        out.assign(static_cast<std::size_t>(Frames(0.3f)), 0.0f);
        Blast(out, 0.0f, 0.26f, 12);
        break;
    case WhistleKind::Finish:
        // Two short and one long: the end of the match.
        out.assign(static_cast<std::size_t>(Frames(1.75f)), 0.0f);
        Blast(out, 0.0f, 0.22f, 13);
        Blast(out, 0.34f, 0.22f, 14);
        Blast(out, 0.68f, 1.0f, 15);
        break;
    }
    Normalize(out, 0.8f);
    return out;
}

} // namespace Vond::Content::Audio::detail

#include "content/audio/detail/Dsp.hpp"
#include "content/audio/detail/Generators.hpp"
#include "content/audio/detail/Instruments.hpp"

#include <array>
#include <cmath>

namespace Vond::Content::Audio::detail {

namespace {

// A volleyball hit heard from the court: the slap of skin on leather (a band
// of noise at 1.5-4 kHz), the ringing "pang" of the inflated shell around
// 1-1.6 kHz, and a short hollow thump of the air inside. The thump is kept
// small: a phone's speaker plays nothing under ~500 Hz, and the slap is what
// must cut through the music and the calls.
struct HitShape {
    float ThumpHz;  // starting pitch of the thump, falls by a third within ~10 ms
    float ThumpTau; // s
    float ThumpGain;
    float ShellHz;  // ringing of the inflated shell; a second mode rings at 2.3x
    float ShellTau; // s
    float ShellGain;
    float SlapHz;  // centre of the slap's noise band
    float SlapTau; // s
    float SlapGain;
    float Drive; // soft saturation: denser, louder for its peak; spikes are driven hardest
};

constexpr std::array<HitShape, kBallHitCount> kHits = {{
    {210.0f, 0.020f, 0.45f, 1250.0f, 0.028f, 0.50f, 2600.0f, 0.012f, 1.0f, 2.5f}, // hand serve
    {180.0f, 0.022f, 0.40f, 1150.0f, 0.030f, 0.45f, 1800.0f, 0.012f, 1.1f, 1.8f}, // forearm pass
    {240.0f, 0.016f, 0.40f, 1400.0f, 0.026f, 0.55f, 3200.0f, 0.011f, 1.2f, 3.0f}, // spike
    {260.0f, 0.014f, 0.30f, 1500.0f, 0.020f, 0.45f, 2200.0f, 0.008f, 0.7f, 1.6f}, // finger set
    {195.0f, 0.020f, 0.50f, 1100.0f, 0.028f, 0.45f, 1900.0f, 0.012f, 0.8f, 1.8f}, // bump
    {225.0f, 0.018f, 0.45f, 1300.0f, 0.027f, 0.55f, 2900.0f, 0.012f, 1.1f, 2.8f}, // jump serve
    {170.0f, 0.024f, 0.40f, 1100.0f, 0.030f, 0.45f, 1700.0f, 0.013f, 1.1f, 1.8f}, // dig
    {250.0f, 0.016f, 0.40f, 1500.0f, 0.025f, 0.60f, 3600.0f, 0.011f, 1.3f, 3.2f}, // hard spike
    {205.0f, 0.016f, 0.30f, 1350.0f, 0.020f, 0.40f, 2400.0f, 0.008f, 0.7f, 1.6f}, // tip
    {95.0f, 0.030f, 1.00f, 260.0f, 0.020f, 0.15f, 900.0f, 0.020f, 0.6f, 1.2f},    // into the sand
}};

constexpr float kLength = 0.2f; // s

} // namespace

std::vector<float> BallHit(int variant) {
    const HitShape& h = kHits[static_cast<std::size_t>(variant % kBallHitCount)];
    std::vector<float> out(static_cast<std::size_t>(Frames(kLength)), 0.0f);
    auto seed = static_cast<std::uint32_t>(1000 + variant * 7);
    const bool sand = variant == kBallHitCount - 1;
    Thump(out, 0, h.ThumpHz, h.ThumpHz * 0.65f, 0.01f, h.ThumpTau, h.ThumpGain);
    Thump(out, 0, h.ShellHz, h.ShellHz * 0.97f, 0.02f, h.ShellTau * 1.6f, h.ShellGain);
    Thump(out, 0, h.ShellHz * 2.3f, h.ShellHz * 2.25f, 0.02f, h.ShellTau, h.ShellGain * 0.5f);
    // The slap, with a broad crack on top of its band.
    NoiseBurst(out, 0, h.SlapHz, 1.0f, h.SlapTau * 1.5f, h.SlapGain * 2.5f, seed);
    NoiseBurst(out, 0, 6000.0f, 0.7f, h.SlapTau * 0.4f, h.SlapGain * 0.8f, seed + 3);
    if (sand) {
        // Sand sprays for a moment after the ball lands.
        NoiseBurst(out, Frames(0.004f), 2500.0f, 0.6f, 0.025f, 0.5f, seed + 5);
    }
    Normalize(out, 1.0f);
    const float norm = std::tanh(h.Drive + 1.0f);
    for (float& s : out) {
        s = std::tanh((h.Drive + 1.0f) * s) / norm;
    }
    // Saturation lifts the tail as well as the body: let it go after 60 ms.
    const int tail = Frames(0.06f);
    Decay fade(0.012f);
    for (std::size_t i = static_cast<std::size_t>(tail); i < out.size(); ++i) {
        out[i] *= fade.Next();
    }
    FadeOut(out, 0.01f);
    Normalize(out, 0.9f);
    return out;
}

} // namespace Vond::Content::Audio::detail

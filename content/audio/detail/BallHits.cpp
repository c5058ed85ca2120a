#include "content/audio/detail/Generators.hpp"
#include "content/audio/detail/Instruments.hpp"

#include <array>

namespace Dunewave::Content::Audio::detail {

namespace {

// A volleyball hit is the hollow thump of the ball's shell and the slap of
// skin on leather; forearm passes are dull, spikes and serves sharp.
struct HitShape {
    float thumpHz;  // starting pitch of the thump, falls by a third within ~10 ms
    float thumpTau; // s
    float shellHz;  // ringing of the inflated shell
    float shellTau; // s
    float shellGain;
    float slapHz;  // centre of the slap's noise band
    float slapTau; // s
    float slapGain;
};

constexpr std::array<HitShape, kBallHitCount> kHits = {{
    {210.0f, 0.028f, 520.0f, 0.014f, 0.30f, 2400.0f, 0.006f, 0.9f},  // hand serve
    {180.0f, 0.030f, 470.0f, 0.016f, 0.35f, 1300.0f, 0.008f, 0.5f},  // forearm pass
    {240.0f, 0.022f, 610.0f, 0.012f, 0.25f, 3200.0f, 0.005f, 1.2f},  // spike
    {260.0f, 0.018f, 660.0f, 0.010f, 0.20f, 2000.0f, 0.004f, 0.4f},  // finger set
    {195.0f, 0.026f, 500.0f, 0.015f, 0.30f, 1700.0f, 0.007f, 0.7f},  // bump
    {225.0f, 0.024f, 560.0f, 0.013f, 0.30f, 2800.0f, 0.005f, 1.0f},  // jump serve
    {170.0f, 0.032f, 450.0f, 0.018f, 0.35f, 1100.0f, 0.009f, 0.45f}, // dig
    {250.0f, 0.020f, 640.0f, 0.011f, 0.25f, 3600.0f, 0.004f, 1.3f},  // hard spike
    {205.0f, 0.025f, 540.0f, 0.014f, 0.30f, 2200.0f, 0.006f, 0.8f},  // tip
    {95.0f, 0.030f, 260.0f, 0.020f, 0.15f, 900.0f, 0.020f, 0.6f},    // into the sand
}};

constexpr float kLength = 0.2f; // s

} // namespace

std::vector<float> BallHit(int variant) {
    const HitShape& h = kHits[static_cast<std::size_t>(variant % kBallHitCount)];
    std::vector<float> out(static_cast<std::size_t>(Frames(kLength)), 0.0f);
    auto seed = static_cast<std::uint32_t>(1000 + variant * 7);
    Thump(out, 0, h.thumpHz, h.thumpHz * 0.65f, 0.01f, h.thumpTau, 1.0f);
    Thump(out, 0, h.shellHz, h.shellHz * 0.95f, 0.02f, h.shellTau, h.shellGain);
    // The slap has a broad crack on top of its band.
    NoiseBurst(out, 0, h.slapHz, 1.2f, h.slapTau, h.slapGain * 2.0f, seed);
    NoiseBurst(out, 0, 6000.0f, 0.7f, h.slapTau * 0.5f, h.slapGain * 0.6f, seed + 3);
    if (variant == kBallHitCount - 1) {
        // Sand sprays for a moment after the ball lands.
        NoiseBurst(out, Frames(0.004f), 2500.0f, 0.6f, 0.025f, 0.5f, seed + 5);
    }
    FadeOut(out, 0.01f);
    Normalize(out, 0.9f);
    return out;
}

} // namespace Dunewave::Content::Audio::detail

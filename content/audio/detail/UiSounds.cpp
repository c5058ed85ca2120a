#include "content/audio/detail/Generators.hpp"
#include "content/audio/detail/Instruments.hpp"

#include <cmath>

namespace Vond::Content::Audio::detail {

namespace {
std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(Frames(seconds)), 0.0f);
}
long long At(float seconds) {
    return Frames(seconds);
}

// Odd harmonics up to the 7th: a soft square, the classic coin voice.
void Square(std::vector<float>& out, long long start, float hz, float seconds, float tau, float gain) {
    int frames = Frames(seconds);
    Decay amp(tau);
    float phase = 0.0f;
    for (int i = 0; i < frames && start + i < static_cast<long long>(out.size()); ++i) {
        float s = FastSin(phase) + FastSin(3 * phase) / 3 + FastSin(5 * phase) / 5 + FastSin(7 * phase) / 7;
        float edge = std::min(1.0f, static_cast<float>(frames - i) / 96.0f) * std::min(1.0f, i / 24.0f);
        out[static_cast<std::size_t>(start + i)] += gain * amp.Next() * edge * s;
        phase += hz / kRate;
        phase -= phase >= 1.0f ? 1.0f : 0.0f;
    }
}
} // namespace

std::vector<float> Click() {
    // A crisp tick with a little body under it.
    // The tick rings for a few milliseconds and is gently saturated, so a
    // tap is heard at the level of the other interface sounds, not far under.
    auto out = Silence(0.055f);
    Thump(out, 0, 2200.0f, 1800.0f, 0.002f, 0.008f, 1.0f);
    Thump(out, 0, 1100.0f, 950.0f, 0.004f, 0.010f, 0.5f);
    NoiseBurst(out, 0, 5000.0f, 1.0f, 0.0015f, 0.8f, 21);
    Normalize(out, 1.0f);
    for (float& s : out) {
        s = std::tanh(2.5f * s);
    }
    Normalize(out, 0.7f);
    return out;
}

std::vector<float> Buy() {
    // Coins rattle into the till, then a two-note chime rises.
    auto out = Silence(1.3f);
    for (int i = 0; i < 5; ++i) {
        NoiseBurst(out, At(0.012f * static_cast<float>(i * i)), 4500.0f + 300.0f * static_cast<float>(i),
                   4.0f, 0.004f, 0.6f, static_cast<std::uint32_t>(30 + i));
    }
    Bell(out, At(0.06f), MidiToHz(88), 0.18f, 0.6f);   // E6
    Bell(out, At(0.16f), MidiToHz(95), 0.22f, 0.7f);   // B6
    Bell(out, At(0.16f), MidiToHz(100), 0.18f, 0.25f); // E7 sparkle
    Normalize(out, 0.8f);
    return out;
}

std::vector<float> ChestOpen() {
    auto out = Silence(1.7f);
    // The hinge creaks: stick-slip clicks at a wandering, slowing rate.
    Noise jitter(41);
    float t = 0.0f;
    int n = 0;
    while (t < 0.28f) {
        NoiseBurst(out, At(t), 900.0f + 200.0f * jitter.Next(), 6.0f, 0.003f, 1.2f,
                   static_cast<std::uint32_t>(100 + n++));
        t += 0.009f + 0.004f * (jitter.Next() + 1.0f) + 0.03f * t;
    }
    // The lid falls open on its stop.
    Thump(out, At(0.3f), 150.0f, 90.0f, 0.01f, 0.05f, 0.9f);
    NoiseBurst(out, At(0.3f), 700.0f, 1.0f, 0.012f, 0.5f, 43);
    // And the treasure sparkles: a rising arpeggio of chimes.
    const int notes[] = {84, 88, 91, 96, 100}; // C6 E6 G6 C7 E7
    for (int i = 0; i < 5; ++i) {
        Bell(out, At(0.36f + 0.07f * static_cast<float>(i)), MidiToHz(static_cast<float>(notes[i])), 0.2f,
             0.35f);
    }
    NoiseBurst(out, At(0.36f), 9000.0f, 2.0f, 0.15f, 0.08f, 44);
    Normalize(out, 0.8f);
    return out;
}

std::vector<float> Collect() {
    // Two quick rising notes, B5 then E6.
    auto out = Silence(0.25f);
    Square(out, 0, MidiToHz(83), 0.055f, 0.2f, 0.6f);
    Square(out, At(0.055f), MidiToHz(88), 0.19f, 0.07f, 0.6f);
    Normalize(out, 0.7f);
    return out;
}

} // namespace Vond::Content::Audio::detail

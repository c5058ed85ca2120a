/*
 * Renders notes and drum hits frame by frame and adds them to what the buffer already holds, so
 * sounds can overlap. Thump, NoiseBurst and Shaker multiply a source by a decay, Clap layers
 * NoiseBursts, Pluck circulates noise in a delay line, and the remaining instruments hand a table
 * of partials to one shared routine. Output goes through Cursor, with Edges shaping both ends.
 */
#include "content/audio/detail/Instruments.hpp"

#include <algorithm>
#include <array>

namespace Vond::Content::Audio::detail {

namespace {

// Mixes into the buffer from `start` on; whatever falls past its end is dropped.
class Cursor {
public:
    Cursor(Buffer& out, long long start) : out(out), index(start) {}
    void Add(float x) {
        if (index >= 0 && index < static_cast<long long>(out.size())) {
            out[static_cast<std::size_t>(index)] += x;
        }
        // Steps even when nothing was written, so a note with a negative start enters the buffer
        // partway through, at the right point of its envelope.
        ++index;
    }

private:
    Buffer& out;
    long long index;
};

// Linear ramps at both ends so a note never starts or stops with a click.
float Edges(int i, int frames, int attack, int release) {
    float a = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
    // At least 1 inside the note, so the last frame is scaled by 1 / release and a release of 0
    // never divides.
    int left = frames - i;
    float r = left < release ? static_cast<float>(left) / static_cast<float>(release) : 1.0f;
    return a * r;
}

struct Partial {
    float Ratio;
    float Level;
    float TauScale; // of the note's time constant
};

// Each partial is a damped rotating phasor: one complex multiply per frame
// gives both the sine and its decay.
template <std::size_t N>
void Partials(Buffer& out, long long start, float hz, float seconds, float tau, float gain,
              const std::array<Partial, N>& partials, int attackFrames) {
    int frames = Frames(seconds);
    int release = std::min(Frames(0.03f), frames / 2);
    std::array<float, N> re{};
    std::array<float, N> im{};
    std::array<float, N> c{};
    std::array<float, N> s{};
    for (std::size_t k = 0; k < N; ++k) {
        float w = kTwoPi * hz * partials[k].Ratio / kRate;
        float r = std::exp(-1.0f / (tau * partials[k].TauScale * kRate));
        // Partials above the highest frequency the mixer can carry are left out.
        re[k] = hz * partials[k].Ratio < 0.45f * kRate ? partials[k].Level : 0.0f;
        c[k] = r * std::cos(w);
        s[k] = r * std::sin(w);
    }
    Cursor cursor(out, start);
    for (int i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < N; ++k) {
            // Held in nr because the next line still needs the old re. im starts at 0, so each
            // partial begins as a sine at its zero crossing.
            float nr = re[k] * c[k] - im[k] * s[k];
            im[k] = re[k] * s[k] + im[k] * c[k];
            re[k] = nr;
            sum += im[k];
        }
        cursor.Add(gain * sum * Edges(i, frames, attackFrames, release));
    }
}

} // namespace

void Thump(Buffer& out, long long start, float startHz, float endHz, float dropTau, float tau, float gain) {
    // After six time constants the level is e^-6, about 0.25%, so little is cut off; long decays
    // stop at one second.
    int frames = Frames(std::min(6.0f * tau, 1.0f));
    Decay amp(tau);
    Decay drop(dropTau);
    float phase = 0.0f;
    Cursor cursor(out, start);
    for (int i = 0; i < frames; ++i) {
        float hz = endHz + (startHz - endHz) * drop.Next();
        phase += hz / kRate;
        // One subtraction is enough while the pitch stays below 48 kHz; wrapping keeps the phase
        // small and so precise.
        phase -= phase >= 1.0f ? 1.0f : 0.0f;
        cursor.Add(gain * amp.Next() * FastSin(phase) * Edges(i, frames, 24, frames / 4));
    }
}

void NoiseBurst(Buffer& out, long long start, float bandHz, float q, float tau, float gain,
                std::uint32_t seed) {
    int frames = Frames(std::min(7.0f * tau, 1.0f));
    Noise noise(seed);
    Biquad band = Biquad::BandPass(bandHz, q);
    Decay amp(tau);
    Cursor cursor(out, start);
    for (int i = 0; i < frames; ++i) {
        cursor.Add(gain * amp.Next() * band.Process(noise.Next()) * Edges(i, frames, 12, frames / 4));
    }
}

void Shaker(Buffer& out, long long start, float tau, float gain, std::uint32_t seed) {
    int frames = Frames(6.0f * tau + 0.006f);
    Noise noise(seed);
    Biquad high = Biquad::HighPass(5500.0f, 0.9f);
    Decay amp(tau);
    int attack = Frames(0.006f);
    Cursor cursor(out, start);
    for (int i = 0; i < frames; ++i) {
        // The decay is first stepped on the frame where the attack ends, so it starts from 1 there
        // and the level does not jump.
        float env = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : amp.Next();
        cursor.Add(gain * env * high.Process(noise.Next()) * Edges(i, frames, 1, frames / 4));
    }
}

void Clap(Buffer& out, long long start, float gain, std::uint32_t seed) {
    const long long gap = Frames(0.009f);
    // The bursts start 0, 9 and 18 ms in; the last one's 50 ms time constant makes the tail.
    // Different seeds keep them from repeating the same noise.
    NoiseBurst(out, start, 1400.0f, 1.1f, 0.004f, gain * 0.8f, seed);
    NoiseBurst(out, start + gap, 1500.0f, 1.1f, 0.004f, gain * 0.9f, seed + 1);
    NoiseBurst(out, start + 2 * gap, 1300.0f, 1.0f, 0.05f, gain, seed + 2);
}

void Pluck(Buffer& out, long long start, float hz, float seconds, float gain, float brightness,
           std::uint32_t seed) {
    // The averaging filter delays half a sample; the rest is the loop.
    float delay = std::max(2.0f, kRate / hz - 0.5f);
    // At 440 Hz the delay is 109.09 - 0.5 = 108.59: 108 whole frames and 0.59 of the next. Reads
    // reach whole + 2 frames back, and the third extra slot keeps them off the one being written.
    auto size = static_cast<std::size_t>(delay) + 3;
    std::vector<float> line(size, 0.0f);
    Noise noise(seed);
    Biquad soften = Biquad::LowPass(1000.0f + 7000.0f * brightness);
    for (std::size_t i = 0; i < size; ++i) {
        line[i] = soften.Process(noise.Next());
    }
    int frames = Frames(seconds);
    int release = std::min(Frames(0.03f), frames / 2);
    // Gain per trip round the line, below 1 so the string dies away: brightness 0.55 gives 0.996 -
    // 0.0018 = 0.9942.
    float loss = 0.996f - 0.004f * (1.0f - brightness);
    auto whole = static_cast<std::size_t>(delay);
    float frac = delay - static_cast<float>(whole);
    // The line holds the latest outputs; before the first frame, the pluck's noise.
    std::size_t now = 0;
    std::size_t back = size - whole; // `whole` frames behind `now`
    Cursor cursor(out, start);
    for (int i = 0; i < frames; ++i) {
        std::size_t b = back == 0 ? size - 1 : back - 1;
        std::size_t c = b == 0 ? size - 1 : b - 1;
        float near = line[back] + frac * (line[b] - line[back]);
        float far = line[b] + frac * (line[c] - line[b]);
        // Averaging neighbouring frames damps highs more than lows on each trip, so the tone
        // mellows as it rings.
        float y = loss * 0.5f * (near + far);
        line[now] = y;
        now = now + 1 == size ? 0 : now + 1;
        back = back + 1 == size ? 0 : back + 1;
        cursor.Add(gain * y * Edges(i, frames, 8, release));
    }
}

void Bass(Buffer& out, long long start, float hz, float seconds, float gain) {
    static constexpr std::array<Partial, 3> kPartials = {
        {{1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 0.6f}, {3.0f, 0.1f, 0.4f}}};
    Partials(out, start, hz, seconds, 0.45f, gain, kPartials, Frames(0.006f));
}

void SteelPan(Buffer& out, long long start, float hz, float seconds, float gain) {
    static constexpr std::array<Partial, 4> kPartials = {
        {{1.0f, 1.0f, 1.0f}, {2.0f, 0.55f, 0.6f}, {3.0f, 0.25f, 0.35f}, {4.01f, 0.08f, 0.25f}}};
    Partials(out, start, hz, seconds, 0.55f, gain, kPartials, Frames(0.004f));
}

// The 9.2 partial fades with a time constant of 0.4 * 0.05 = 0.02 s, which leaves it as the click.
void Marimba(Buffer& out, long long start, float hz, float seconds, float gain) {
    static constexpr std::array<Partial, 3> kPartials = {
        {{1.0f, 1.0f, 1.0f}, {3.93f, 0.3f, 0.18f}, {9.2f, 0.08f, 0.05f}}};
    Partials(out, start, hz, seconds, 0.4f, gain, kPartials, Frames(0.0015f));
}

void Bell(Buffer& out, long long start, float hz, float tau, float gain) {
    static constexpr std::array<Partial, 4> kPartials = {
        {{1.0f, 1.0f, 1.0f}, {2.76f, 0.45f, 0.5f}, {5.4f, 0.25f, 0.3f}, {8.93f, 0.12f, 0.2f}}};
    // Five time constants, at most 3 s: tau 0.5 gives 2.5 s, by when the fundamental has decayed
    // below 1%.
    Partials(out, start, hz, std::min(5.0f * tau, 3.0f), tau, gain, kPartials, Frames(0.001f));
}

} // namespace Vond::Content::Audio::detail

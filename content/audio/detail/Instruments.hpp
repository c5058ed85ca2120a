#pragma once
// Single notes and drum hits, each mixed into a buffer from a start frame on;
// anything past the buffer's end is dropped (music loops leave room for tails
// and fold them back, see FoldTail). Gains are linear, pitches in Hz, lengths
// and time constants in seconds.

#include "content/audio/detail/Dsp.hpp"

#include <cstdint>
#include <vector>

namespace Vond::Content::Audio::detail {

using Buffer = std::vector<float>;

// Sine that drops from `startHz` towards `endHz` (time constant `dropTau`) and
// dies away with time constant `tau`: kicks, congas, the thump of a ball.
void Thump(Buffer& out, long long start, float startHz, float endHz, float dropTau, float tau, float gain);
// Band-passed noise burst with a short attack and time constant `tau`.
void NoiseBurst(Buffer& out, long long start, float bandHz, float q, float tau, float gain,
                std::uint32_t seed);
// High-passed noise with a soft 6 ms attack: a shaker or hi-hat.
void Shaker(Buffer& out, long long start, float tau, float gain, std::uint32_t seed);
// Three quick noise bursts and a tail: a hand clap.
void Clap(Buffer& out, long long start, float gain, std::uint32_t seed);

// Plucked string (Karplus-Strong): ukulele and guitar. `brightness` 0..1.
void Pluck(Buffer& out, long long start, float hz, float seconds, float gain, float brightness,
           std::uint32_t seed);
// Round synth bass: a sine with a touch of its 2nd and 3rd harmonics.
void Bass(Buffer& out, long long start, float hz, float seconds, float gain);
// Steel pan: strong octave and twelfth partials, the high ones dying first.
void SteelPan(Buffer& out, long long start, float hz, float seconds, float gain);
// Marimba: the bar's 1 : 4 : 10 partials with a mallet click.
void Marimba(Buffer& out, long long start, float hz, float seconds, float gain);
// Small bell or chime with inharmonic partials; rings for about `tau` seconds.
void Bell(Buffer& out, long long start, float hz, float tau, float gain);

} // namespace Vond::Content::Audio::detail

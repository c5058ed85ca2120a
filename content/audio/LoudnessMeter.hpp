#pragma once
// Loudness as a listener hears it, for balancing the generated sounds and
// checking recordings of the mix: ITU-R BS.1770 K-weighted loudness (LUFS),
// momentary over 400 ms windows and gated integrated, sample peak, how often
// the signal sits near full scale, and the same loudness through a 500 Hz
// high-pass as a stand-in for a phone's small speaker. 48 kHz mono; samples
// are fed in pieces, so an hour-long recording needs no more than its
// 100 ms block sums in memory.

#include <cstddef>
#include <span>
#include <vector>

namespace Vond::Content {

struct Loudness {
    double integrated = -70.0;   // LUFS, gated (-70 absolute, -10 relative); -70 for silence
    double maxMomentary = -70.0; // LUFS, the loudest 400 ms window (one-shots are judged by this)
    double peakDb = -200.0;      // dBFS of the largest sample
    double nearFullScale = 0.0;  // share of samples within 1 dB of full scale, 0..1
    double phoneIntegrated = -70.0;
    double phoneMaxMomentary = -70.0;
    double highShare = 0.0; // share of the energy above the 500 Hz high-pass, 0..1
};

class LoudnessMeter {
public:
    // `speakerToo` false measures K-weighted loudness and peak only (the
    // phone and high-share figures stay at their defaults), for a third of the work.
    explicit LoudnessMeter(bool speakerToo = true);
    void Add(std::span<const float> samples);
    // Figures for everything added; a sound shorter than 400 ms counts as one
    // window padded with silence.
    Loudness Result() const;

    static Loudness Measure(std::span<const float> samples);
    // Integrated, loudest 400 ms and peak only: what levelling a clip needs.
    static Loudness MeasureLevel(std::span<const float> samples);

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double Process(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    };
    struct Chain {
        std::vector<Biquad> stages;
        double Process(double x) {
            for (Biquad& b : stages) {
                x = b.Process(x);
            }
            return x;
        }
    };
    void EndBlock();

    bool speaker = true;
    Chain k, phone, highPass;
    std::vector<double> blocks, phoneBlocks; // K-weighted sums of squares per 100 ms
    double sum = 0, phoneSum = 0;
    int inBlock = 0;
    double peak = 0;
    std::size_t near = 0, count = 0;
    double energy = 0, highEnergy = 0;
};

} // namespace Vond::Content

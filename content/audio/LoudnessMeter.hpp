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
    double Integrated = -70.0;   // LUFS, gated (-70 absolute, -10 relative); -70 for silence
    double MaxMomentary = -70.0; // LUFS, the loudest 400 ms window (one-shots are judged by this)
    double PeakDb = -200.0;      // dBFS of the largest sample
    double NearFullScale = 0.0;  // share of samples within 1 dB of full scale, 0..1
    double PhoneIntegrated = -70.0;
    double PhoneMaxMomentary = -70.0;
    double HighShare = 0.0; // share of the energy above the 500 Hz high-pass, 0..1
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
        double B0, B1, B2, A1, A2;
        double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
        double Process(double x) {
            const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
            X2 = X1;
            X1 = x;
            Y2 = Y1;
            Y1 = y;
            return y;
        }
    };
    struct Chain {
        std::vector<Biquad> Stages;
        double Process(double x) {
            for (Biquad& b : Stages) {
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

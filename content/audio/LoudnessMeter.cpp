/*
 * Measures how loud a stream of 48 kHz samples is, as it stands and, if asked, through a phone's
 * speaker. Add filters each sample and sums the squares into 100 ms blocks; Result groups the
 * blocks into overlapping windows and derives the loudness, peak and share figures. Filter and
 * block state carries over between Add calls, so a sound may come in pieces, as long as they are
 * in order.
 */
#include "content/audio/LoudnessMeter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vond::Content {

namespace {

constexpr int kRate = 48000;
constexpr int kBlockFrames = kRate / 10; // 100 ms; a 400 ms window is four blocks
constexpr int kWindowBlocks = 4;
constexpr double kSilentLufs = -70.0;
constexpr double kNearFullScale = 0.8912509381337456; // -1 dBFS

// Clamped at -70, with zero caught before log10 sees it; a mean square of 0.5 gives -3.70.
double Lufs(double meanSquare) {
    return meanSquare > 0.0 ? std::max(kSilentLufs, -0.691 + 10.0 * std::log10(meanSquare)) : kSilentLufs;
}

// Second-order Butterworth-family high-pass (RBJ) at `hz` with quality `q`.
auto HighPass(double hz, double q) {
    const double w = 2.0 * std::numbers::pi * hz / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    struct Coefficients {
        double B0, B1, B2, A1, A2;
    };
    // Divided through by a0, so a stage needs just these five numbers.
    return Coefficients{(1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0,
                        (1.0 - alpha) / a0};
}

// Mean squares of the 400 ms windows, stepped by 100 ms.
std::vector<double> Windows(const std::vector<double>& blocks) {
    std::vector<double> out;
    if (blocks.empty()) {
        return out;
    }
    const std::size_t n = blocks.size();
    const std::size_t windows = n >= kWindowBlocks ? n - kWindowBlocks + 1 : 1;
    for (std::size_t w = 0; w < windows; ++w) {
        double s = 0.0;
        for (std::size_t b = w; b < std::min(n, w + kWindowBlocks); ++b) {
            s += blocks[b];
        }
        // The divisor is four full blocks even when fewer exist, so a short sound counts as padded
        // with silence: a lone block with mean square 0.04 gives 0.01, 6 dB lower.
        out.push_back(s / (kWindowBlocks * kBlockFrames));
    }
    return out;
}

// Averages energy, not decibels, and gates twice: two windows at -20 and -40 average -22.97, the
// second gate falls at -32.97, the -40 one drops out and the result is -20.
double Integrated(const std::vector<double>& windows) {
    auto gatedMean = [&](double gateLufs) {
        double s = 0.0;
        int n = 0;
        for (double m : windows) {
            if (Lufs(m) > gateLufs) {
                s += m;
                ++n;
            }
        }
        return n > 0 ? s / n : 0.0;
    };
    const double absolute = gatedMean(kSilentLufs);
    if (absolute <= 0.0) {
        return kSilentLufs;
    }
    return Lufs(gatedMean(Lufs(absolute) - 10.0));
}

double MaxOf(const std::vector<double>& windows) {
    double m = 0.0;
    for (double w : windows) {
        m = std::max(m, w);
    }
    return Lufs(m);
}

} // namespace

LoudnessMeter::LoudnessMeter(bool speakerToo) : speaker(speakerToo) {
    // The K filter at 48 kHz: a +4 dB shelf above ~1.5 kHz (the head), then a 38 Hz high-pass.
    k.Stages = {{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585},
                {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621}};
    // Fourth-order Butterworth high-pass at 500 Hz: what a phone's speaker leaves of the bass.
    for (double q : {0.5411961, 1.3065630}) {
        // At 500 Hz each stage's gain equals its q, and 0.5412 times 1.3066 is 0.707, the -3 dB
        // point.
        const auto c = HighPass(500.0, q);
        highPass.Stages.push_back({c.B0, c.B1, c.B2, c.A1, c.A2});
    }
    phone.Stages = highPass.Stages;
    phone.Stages.insert(phone.Stages.end(), k.Stages.begin(), k.Stages.end());
}

void LoudnessMeter::Add(std::span<const float> samples) {
    for (float s : samples) {
        const double x = s;
        const double a = std::abs(x);
        peak = std::max(peak, a);
        near += a >= kNearFullScale ? 1 : 0;
        ++count;
        // Exactly one call per sample: the filters are recursive, so a skipped or repeated call
        // changes what follows.
        const double kx = k.Process(x);
        sum += kx * kx;
        if (speaker) {
            energy += x * x;
            const double h = highPass.Process(x);
            highEnergy += h * h;
            const double px = phone.Process(x);
            phoneSum += px * px;
        }
        if (++inBlock == kBlockFrames) {
            EndBlock();
        }
    }
}

void LoudnessMeter::EndBlock() {
    blocks.push_back(sum);
    if (speaker) {
        phoneBlocks.push_back(phoneSum);
    }
    sum = phoneSum = 0.0;
    inBlock = 0;
}

Loudness LoudnessMeter::Result() const {
    // Works on copies and closes the unfinished block there, so more samples can still be added
    // afterwards. Without the speaker pass p stays empty and both phone loudness figures come out
    // as -70.
    std::vector<double> b = blocks, p = phoneBlocks;
    if (inBlock > 0) {
        b.push_back(sum);
        if (speaker) {
            p.push_back(phoneSum);
        }
    }
    const auto windows = Windows(b);
    const auto phoneWindows = Windows(p);
    Loudness r;
    r.Integrated = Integrated(windows);
    r.MaxMomentary = MaxOf(windows);
    r.PhoneIntegrated = Integrated(phoneWindows);
    r.PhoneMaxMomentary = MaxOf(phoneWindows);
    // Silence gives -200 instead of minus infinity; Level in GameSounds.cpp leaves samples alone
    // when the peak is below -150.
    r.PeakDb = peak > 0.0 ? 20.0 * std::log10(peak) : -200.0;
    r.NearFullScale = count > 0 ? static_cast<double>(near) / static_cast<double>(count) : 0.0;
    r.HighShare = energy > 0.0 ? highEnergy / energy : 0.0;
    return r;
}

Loudness LoudnessMeter::Measure(std::span<const float> samples) {
    LoudnessMeter meter;
    meter.Add(samples);
    return meter.Result();
}

Loudness LoudnessMeter::MeasureLevel(std::span<const float> samples) {
    LoudnessMeter meter(false);
    meter.Add(samples);
    return meter.Result();
}

} // namespace Vond::Content

/*
 * Measures sample buffers in the time and frequency domains. Building a Spectrum windows and
 * transforms the chosen stretch once; its queries then only scan the stored powers, turning bin
 * numbers into hertz with binHz. The free functions work on the raw samples, and both Envelope and
 * LoudestWindow rest on Rms. Positions and lengths are in frames at kRate, so the start
 * LoudestWindow returns can be passed on as `first` to Spectrum or Period.
 */
#pragma once
// Measurements for the generated sounds: power spectra, band shares, short-time
// loudness. Plain and slow; fine for a few seconds of audio in a test.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

namespace SoundCheck {

constexpr double kRate = 48000.0;

inline std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// Power per bin of a Hann-windowed, zero-padded FFT of samples[first, first+count).
struct Spectrum {
    std::vector<double> power;
    double binHz = 0;

    // A count of 0, or one reaching past the end, means everything from `first` onward.
    Spectrum(const std::vector<float>& samples, std::size_t first = 0, std::size_t count = 0) {
        first = std::min(first, samples.size());
        if (count == 0 || first + count > samples.size()) {
            count = samples.size() - first;
        }
        // The butterflies below need a power-of-two length. 48000 samples give n = 65536, so bins
        // lie about 0.73 Hz apart; the padding stays zero.
        std::size_t n = 1;
        while (n < count) {
            n <<= 1;
        }
        std::vector<std::complex<double>> a(n);
        for (std::size_t i = 0; i < count; ++i) {
            double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) /
                                            static_cast<double>(count));
            a[i] = samples[first + i] * w;
        }
        // Bit-reversal reordering: j counts up with its bits mirrored, carrying from the top bit
        // down. The i < j test swaps each pair once: for n = 8, i = 1 meets j = 4 and swaps, while
        // i = 4 meets j = 1 and doesn't.
        for (std::size_t i = 1, j = 0; i < n; ++i) {
            std::size_t bit = n >> 1;
            for (; j & bit; bit >>= 1) {
                j ^= bit;
            }
            j ^= bit;
            if (i < j) {
                std::swap(a[i], a[j]);
            }
        }
        for (std::size_t len = 2; len <= n; len <<= 1) {
            double angle = -2 * std::numbers::pi / static_cast<double>(len);
            std::complex<double> step(std::cos(angle), std::sin(angle));
            for (std::size_t i = 0; i < n; i += len) {
                std::complex<double> w(1);
                for (std::size_t j = 0; j < len / 2; ++j) {
                    auto u = a[i + j];
                    auto v = a[i + j + len / 2] * w;
                    a[i + j] = u + v;
                    a[i + j + len / 2] = u - v;
                    w *= step;
                }
            }
        }
        // Real input makes the upper half a mirror image, so only bins below kRate / 2 are kept.
        // Powers aren't scaled by length, so compare shares rather than raw values across
        // different counts.
        power.resize(n / 2);
        for (std::size_t k = 0; k < n / 2; ++k) {
            power[k] = std::norm(a[k]);
        }
        binHz = kRate / static_cast<double>(n);
    }

    // The upper bound is exclusive, so adjoining bands never count a bin twice. Bin 0, the
    // constant offset, is left out.
    double Band(double loHz, double hiHz) const {
        double sum = 0;
        for (std::size_t k = 1; k < power.size(); ++k) {
            double hz = static_cast<double>(k) * binHz;
            if (hz >= loHz && hz < hiHz) {
                sum += power[k];
            }
        }
        return sum;
    }
    double Share(double loHz, double hiHz) const { return Band(loHz, hiHz) / Band(0, kRate); }
    // Accurate to one bin, with no interpolation. Returns 0 when no bin lies in the range.
    double PeakHz(double loHz = 20, double hiHz = kRate / 2) const {
        double best = -1;
        double at = 0;
        for (std::size_t k = 1; k < power.size(); ++k) {
            double hz = static_cast<double>(k) * binHz;
            if (hz >= loHz && hz < hiHz && power[k] > best) {
                best = power[k];
                at = hz;
            }
        }
        return at;
    }
    // Power-weighted mean frequency within the band.
    double Centroid(double loHz, double hiHz) const {
        double sum = 0;
        double weighted = 0;
        for (std::size_t k = 1; k < power.size(); ++k) {
            double hz = static_cast<double>(k) * binHz;
            if (hz >= loHz && hz < hiHz) {
                sum += power[k];
                weighted += power[k] * hz;
            }
        }
        return sum > 0 ? weighted / sum : 0;
    }
};

// A window running past the end is averaged over the frames that exist.
inline double Rms(const std::vector<float>& s, std::size_t first, std::size_t count) {
    double sum = 0;
    std::size_t end = std::min(s.size(), first + count);
    for (std::size_t i = first; i < end; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return end > first ? std::sqrt(sum / static_cast<double>(end - first)) : 0.0;
}

// Loudness in windows of `window` frames, one per window.
inline std::vector<double> Envelope(const std::vector<float>& s, std::size_t window) {
    std::vector<double> env;
    // A partial window at the end is dropped: 1000 samples in windows of 300 give 3 values.
    for (std::size_t i = 0; i + window <= s.size(); i += window) {
        env.push_back(Rms(s, i, window));
    }
    return env;
}

// Start of the loudest window of `count` frames (hop count/4).
inline std::size_t LoudestWindow(const std::vector<float>& s, std::size_t count) {
    std::size_t best = 0;
    double loudest = -1;
    // Equal loudness keeps the earliest window; a buffer shorter than `count` returns 0.
    for (std::size_t i = 0; i + count <= s.size(); i += count / 4) {
        double r = Rms(s, i, count);
        if (r > loudest) {
            loudest = r;
            best = i;
        }
    }
    return best;
}

// Lag (frames) in minLag..maxLag with the highest normalised autocorrelation.
inline std::size_t Period(const std::vector<float>& s, std::size_t first, std::size_t count,
                          std::size_t minLag, std::size_t maxLag) {
    std::size_t best = 0;
    double top = -2;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        // Both samples of a pair must lie inside the window, so longer lags compare fewer pairs;
        // dividing by their energies evens that out.
        for (std::size_t i = first; i + lag < first + count && i + lag < s.size(); ++i) {
            xy += static_cast<double>(s[i]) * s[i + lag];
            xx += static_cast<double>(s[i]) * s[i];
            yy += static_cast<double>(s[i + lag]) * s[i + lag];
        }
        // The tiny term makes silence score 0 instead of dividing zero by zero.
        double r = xy / std::sqrt(xx * yy + 1e-30);
        // A strict comparison keeps the shortest of equally good lags.
        if (r > top) {
            top = r;
            best = lag;
        }
    }
    return best;
}

} // namespace SoundCheck

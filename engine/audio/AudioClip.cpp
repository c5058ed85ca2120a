/*
 * Stores sound samples either as floats or as 16-bit integers and makes sine tones. The
 * constructor fills one of the two arrays according to the format, and Samples uses which one is
 * filled to decide whether to decode.
 */
#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

AudioClip::AudioClip(std::string clipName, std::vector<float> clipSamples, Format clipFormat)
    : name(std::move(clipName)), format(clipFormat), samples(std::move(clipSamples)) {
    // A NaN would get through the clamp below and has no defined integer value.
    for (float& s : samples) {
        if (!std::isfinite(s)) {
            s = 0.0f;
        }
    }
    if (format == Format::Pcm16) {
        pcm16.resize(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The scale is symmetric: 0.5 becomes 16384 after rounding 16383.5, while 1.5 is
            // clamped and becomes 32767.
            pcm16[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        }
        // Swapping with an empty vector releases the memory, which clear() need not do.
        std::vector<float>().swap(samples);
    }
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                                   Format format) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), format);
}

std::vector<float> AudioClip::Samples() const {
    if (!samples.empty() || pcm16.empty()) {
        return samples;
    }
    std::vector<float> decoded(pcm16.size());
    for (std::size_t i = 0; i < pcm16.size(); ++i) {
        decoded[i] = Decode(pcm16[i]);
    }
    return decoded;
}

std::shared_ptr<const AudioClip> AudioClip::Tone(std::string name, double frequencyHz, double seconds,
                                                 float amplitude) {
    std::vector<float> samples;
    // An unusable duration or frequency gives an empty clip, not a null one.
    if (std::isfinite(seconds) && seconds > 0.0 && std::isfinite(frequencyHz)) {
        samples.resize(static_cast<std::size_t>(std::llround(seconds * kSampleRate)));
        const double w = 2.0 * std::numbers::pi * frequencyHz / kSampleRate;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = amplitude * static_cast<float>(std::sin(w * static_cast<double>(i)));
        }
    }
    return Create(std::move(name), std::move(samples));
}

} // namespace Engine

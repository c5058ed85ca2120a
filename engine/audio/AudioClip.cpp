#include "engine/audio/AudioClip.hpp"

#include <cmath>
#include <numbers>

namespace Engine {

AudioClip::AudioClip(std::string clipName, std::vector<float> clipSamples)
    : name(std::move(clipName)), samples(std::move(clipSamples)) {
    for (float& s : samples) {
        if (!std::isfinite(s)) {
            s = 0.0f;
        }
    }
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Tone(std::string name, double frequencyHz, double seconds,
                                                 float amplitude) {
    std::vector<float> samples;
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

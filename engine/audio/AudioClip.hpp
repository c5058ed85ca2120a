#pragma once
// A piece of recorded sound: mono float samples at the mixer's rate, shared by
// every source that plays it. Clips never change once made, so the audio thread
// can read them without a lock.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 48000; // frames per second, the mixer's only rate

    // Non-finite samples become 0: one NaN would otherwise poison a filter for good.
    AudioClip(std::string name, std::vector<float> samples);
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples);
    // A sine of `frequencyHz` lasting `seconds`, peak `amplitude`; placeholder sounds and tests.
    static std::shared_ptr<const AudioClip> Tone(std::string name, double frequencyHz, double seconds,
                                                 float amplitude = 0.5f);

    const std::string& Name() const { return name; }
    const std::vector<float>& Samples() const { return samples; }
    std::size_t SampleCount() const { return samples.size(); }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(kSampleRate); }

private:
    std::string name;
    std::vector<float> samples;
};

} // namespace Engine

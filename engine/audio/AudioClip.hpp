#pragma once
// A piece of recorded sound: mono samples at the mixer's rate, shared by every
// source that plays it. Clips never change once made, so the audio thread can
// read them without a lock.
//
// Samples are held as floats, or as 16-bit PCM for long clips (music) where the
// floats would be most of the game's sound memory: the rounding is 96 dB below
// full scale, under anything a speaker or an ear resolves.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 48000; // frames per second, the mixer's only rate
    enum class Format { Float, Pcm16 };

    // Non-finite samples become 0: one NaN would otherwise poison a filter for good. Pcm16 clamps
    // the samples to -1..1 and rounds each to the nearest of 32767 steps a side.
    AudioClip(std::string name, std::vector<float> samples, Format format = Format::Float);
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                   Format format = Format::Float);
    // A sine of `frequencyHz` lasting `seconds`, peak `amplitude`; placeholder sounds and tests.
    static std::shared_ptr<const AudioClip> Tone(std::string name, double frequencyHz, double seconds,
                                                 float amplitude = 0.5f);

    const std::string& Name() const { return name; }
    Format SampleFormat() const { return format; }
    // The samples as floats (a decoded copy of a Pcm16 clip).
    std::vector<float> Samples() const;
    // What the mixer reads: exactly one of these is non-null for a clip with samples.
    const float* FloatData() const { return samples.empty() ? nullptr : samples.data(); }
    const std::int16_t* Pcm16Data() const { return pcm16.empty() ? nullptr : pcm16.data(); }
    std::size_t SampleCount() const { return samples.empty() ? pcm16.size() : samples.size(); }
    // Bytes the samples take.
    std::size_t SampleBytes() const {
        return samples.size() * sizeof(float) + pcm16.size() * sizeof(std::int16_t);
    }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(kSampleRate); }

    static float Decode(float sample) { return sample; }
    static float Decode(std::int16_t sample) { return static_cast<float>(sample) * (1.0f / 32767.0f); }

private:
    std::string name;
    Format format;
    std::vector<float> samples;
    std::vector<std::int16_t> pcm16;
};

} // namespace Engine

#pragma once
// A runtime with one mixer and helpers to render and measure its output.

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace AudioTestKit {

constexpr int kRate = Engine::AudioClip::kSampleRate;

inline std::shared_ptr<const Engine::AudioClip> Constant(float value, int frames, std::string name = "dc") {
    return Engine::AudioClip::Create(std::move(name),
                                     std::vector<float>(static_cast<std::size_t>(frames), value));
}

inline double Rms(const std::vector<float>& x, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, x.size());
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += double(x[i]) * x[i];
    }
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

inline double Db(double ratio) {
    return 20.0 * std::log10(ratio);
}

// Frames whose absolute value is above `threshold`.
inline int CountAbove(const std::vector<float>& x, float threshold = 0.0f) {
    int n = 0;
    for (float v : x) {
        n += std::abs(v) > threshold ? 1 : 0;
    }
    return n;
}

class MixerTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::AudioMixer& mixer = runtime.Get<Engine::AudioMixer>();

    Engine::AudioSource& NewSource(const std::string& name = "speaker", const std::string& group = "") {
        auto& source = runtime.CreateObject(name).AddComponent<Engine::AudioSource>();
        if (!group.empty()) {
            source.SetOutputGroup(mixer.FindGroup(group));
        }
        return source;
    }

    // One frame of the game (which publishes to the audio side), then `frames` of mono output,
    // asked for in device-sized pieces.
    std::vector<float> Render(int frames, int piece = 512) {
        runtime.Step(1.0 / 60.0);
        return RenderOnly(frames, piece);
    }
    std::vector<float> RenderOnly(int frames, int piece = 512) {
        std::vector<float> out(static_cast<std::size_t>(frames));
        for (int done = 0; done < frames; done += piece) {
            mixer.Render(out.data() + done, std::min(piece, frames - done), 1);
        }
        return out;
    }
};

} // namespace AudioTestKit

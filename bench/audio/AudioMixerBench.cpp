// Mixing cost of the audio callback: one second of 48 kHz stereo from 16 voices,
// asked for in 512-frame device buffers. The "x_realtime" counter is seconds of
// audio mixed per second of one core (the target is at least 200).

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace Engine;

enum class Kind { SamePitch, MixedPitch, MixedPitchAndSweep };

void MixOneSecond(benchmark::State& state, Kind kind) {
    Runtime runtime;
    AudioMixer& mixer = runtime.Get<AudioMixer>();
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 16; ++i) {
        auto& s = runtime.CreateObject("voice" + std::to_string(i)).AddComponent<AudioSource>();
        s.SetClip(AudioClip::Tone("tone", 110.0 * (i + 1), 1.0, 0.05f));
        s.SetLoop(true);
        s.SetOutputGroup(mixer.FindGroup(i < 4 ? "Music" : "Sound"));
        if (kind != Kind::SamePitch) {
            s.SetPitch(0.75f + 0.05f * float(i));
        }
        s.Play();
    }
    mixer.SetFloat("MusicLowpass", 5000.0f);
    runtime.Step(1.0 / 60.0);

    constexpr int kFrames = AudioClip::kSampleRate;
    constexpr int kPiece = 512;
    std::vector<float> buffer(2 * kPiece);
    float cutoff = 100.0f;
    for (auto _ : state) {
        for (int done = 0; done < kFrames; done += kPiece) {
            if (kind == Kind::MixedPitchAndSweep && done % (kPiece * 4) == 0) {
                // About one game frame per four buffers, each moving the cut-off like a fade.
                cutoff = cutoff > 20000.0f ? 100.0f : cutoff * 1.05f;
                mixer.SetFloat("MusicLowpass", cutoff);
                mixer.SetFloat("SoundVolume", -cutoff / 1000.0f);
                mixer.Flush();
            }
            mixer.Render(buffer.data(), std::min(kPiece, kFrames - done), 2);
            benchmark::DoNotOptimize(buffer.data());
        }
        benchmark::ClobberMemory();
    }
    if (mixer.ActiveVoiceCount() != 16) {
        state.SkipWithError("voices stopped");
    }
    state.counters["x_realtime"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Mix16VoicesSamePitch(benchmark::State& state) {
    MixOneSecond(state, Kind::SamePitch);
}
void BM_Mix16VoicesMixedPitch(benchmark::State& state) {
    MixOneSecond(state, Kind::MixedPitch);
}
void BM_Mix16VoicesMixedPitchSweepingFilter(benchmark::State& state) {
    MixOneSecond(state, Kind::MixedPitchAndSweep);
}

} // namespace

BENCHMARK(BM_Mix16VoicesSamePitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix16VoicesMixedPitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix16VoicesMixedPitchSweepingFilter)->Unit(benchmark::kMillisecond);

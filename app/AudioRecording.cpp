/*
 * Brackets a run with a sound recording: the start opens the recorder and lends its address to the
 * mixer, the finish tops the file up, takes the address back and closes. The caller owns the
 * recorder and keeps it alive between the two calls. A recorder that is not open means the run
 * records nothing.
 */
#include "app/AudioRecording.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Runtime.hpp"

#include <cmath>
#include <cstdio>

namespace Vond::App {

bool StartAudioRecording(const Options& options, Engine::Runtime& runtime, Engine::AudioRecorder& recorder) {
    if (options.recordAudio.empty()) {
        return true;
    }
    if (!recorder.Open(options.recordAudio)) {
        std::fprintf(stderr, "dunewave: --record-audio: %s\n", recorder.Error().c_str());
        return false;
    }
    runtime.Get<Engine::AudioMixer>().SetRecorder(&recorder);
    return true;
}

int FinishAudioRecording(Engine::Runtime& runtime, Engine::AudioRecorder& recorder, bool deviceRendered,
                         int code) {
    if (!recorder.IsOpen()) {
        return code;
    }
    auto& mixer = runtime.Get<Engine::AudioMixer>();
    if (!deviceRendered) {
        // The headless clock hands its sound over in pieces; the last piece is still owed.
        const auto played = static_cast<std::uint64_t>(
            std::llround(runtime.GetTime().UnscaledTimeD() * Engine::AudioClip::kSampleRate));
        // At 48000 frames a second, a 10 s run makes 480000 frames; with 479200 written, 800 are
        // owed and 800 / 48000 s gets mixed. Without this test the unsigned subtraction could
        // wrap.
        if (played > recorder.Frames()) {
            mixer.PassSilently(static_cast<double>(played - recorder.Frames()) /
                               Engine::AudioClip::kSampleRate);
        }
    }
    mixer.SetRecorder(nullptr);
    if (!recorder.Close()) {
        std::fprintf(stderr, "dunewave: --record-audio: %s\n", recorder.Error().c_str());
        // A failure the run already reported keeps its own code.
        return code == 0 ? 1 : code;
    }
    return code;
}

} // namespace Vond::App

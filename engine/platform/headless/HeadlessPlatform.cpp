#include "engine/platform/headless/HeadlessPlatform.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Runtime.hpp"

namespace Engine {

void HeadlessPlatform::Present(Runtime& runtime) {
    audioOwed += frameStep;
    if (audioOwed * AudioClip::kSampleRate < kAudioPullFrames) {
        return;
    }
    // A runtime that never made a mixer has nothing to hear.
    if (auto* mixer = runtime.Find<AudioMixer>()) {
        mixer->PassSilently(audioOwed);
    }
    audioOwed = 0.0;
}

} // namespace Engine

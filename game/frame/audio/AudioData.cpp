#include "game/frame/audio/AudioData.hpp"

#include <algorithm>

namespace Vond::Managers::Audio {

void AudioData::Initialize(Engine::AudioSource& newSource, float now) {
    source.Reset(&newSource);
    newSource.SetPitch(minPitch);
    newSource.SetVolume(volume);
    currentPitch = 0.0f;
    lastTime = now;
}

void AudioData::PlaySound(float now) {
    Engine::AudioSource* player = source.Get();
    if (!player) {
        return;
    }
    if (pitchIncreaseMode) {
        if (now - lastTime < MIN_TIME) {
            currentPitch += pitchIncrementValue;
            player->SetPitch(minPitch + std::clamp(currentPitch, 0.0f, 1.0f) * (maxPitch - minPitch));
        } else {
            currentPitch = 0.0f;
            player->SetPitch(minPitch);
        }
        lastTime = now;
    }
    // The source already sits at `volume`, and it scales its one-shots.
    player->PlayOneShot(clip, 1.0f);
}

} // namespace Vond::Managers::Audio

/*
 * Sets up the source of one sound and plays it, raising the pitch step by step when plays follow
 * closely.
 */
#include "game/frame/audio/AudioData.hpp"

#include <algorithm>

namespace Vond::Managers::Audio {

void AudioData::Initialize(Engine::AudioSource& newSource, float now) {
    Source.Reset(&newSource);
    newSource.SetPitch(MinPitch);
    newSource.SetVolume(Volume);
    CurrentPitch = 0.0f;
    LastTime = now;
}

void AudioData::PlaySound(float now) {
    Engine::AudioSource* player = Source.Get();
    if (!player) {
        return;
    }
    if (PitchIncreaseMode) {
        // With pitches 1 to 2 and an increment of 0.1, quick plays sound at 1.1, 1.2 and so on up
        // to 2; a gap of 0.5 s or more returns to 1.
        if (now - LastTime < MIN_TIME) {
            CurrentPitch += PitchIncrementValue;
            player->SetPitch(MinPitch + std::clamp(CurrentPitch, 0.0f, 1.0f) * (MaxPitch - MinPitch));
        } else {
            CurrentPitch = 0.0f;
            player->SetPitch(MinPitch);
        }
        LastTime = now;
    }
    // The source already sits at `volume`, and it scales its one-shots.
    player->PlayOneShot(clip, 1.0f);
}

} // namespace Vond::Managers::Audio

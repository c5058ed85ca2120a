#pragma once
// One entry of the audio table: a clip, how loud and at what pitch it plays,
// whether it is the looping music, and the rising-pitch state for sounds that
// climb when played in quick succession (coin pick-ups, combo ticks).

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"

#include <memory>
#include <string>

namespace Engine {
class OnDemandClip;
class AudioClip;
} // namespace Engine

namespace Vond::Managers::Audio {

class AudioData {
public:
    // Plays closer together than this (game seconds) climb in pitch.
    static constexpr float MIN_TIME = 0.5f;

    Engine::Ref<Engine::AudioSource> Source; // given at start-up
    std::string audioName;
    std::shared_ptr<const Engine::AudioClip> clip;
    // A music loop made when first played, in place of `clip` (see OnDemandClip).
    std::shared_ptr<Engine::OnDemandClip> OnDemand;
    float Volume = 1.0f;   // linear 0..1
    float MinPitch = 1.0f; // the pitch, or with rising pitch the lowest one
    float MaxPitch = 1.0f;
    float PitchIncrementValue = 0.0f; // fraction of minPitch..maxPitch added per quick play
    bool PitchIncreaseMode = false;
    bool isMusic = false;      // loops from start-up on, through the music group
    float CurrentPitch = 0.0f; // 0..1 between minPitch and maxPitch (may overshoot; clamped when applied)
    float LastTime = 0.0f;     // game seconds of the last play

    const std::string& AudioName() const { return audioName; }
    bool IsMusic() const { return isMusic; }
    const std::shared_ptr<const Engine::AudioClip>& Clip() const { return clip; }

    // `now` is game seconds.
    void Initialize(Engine::AudioSource& newSource, float now);
    // One play on top of earlier ones; `now` is game seconds.
    void PlaySound(float now);
};

} // namespace Vond::Managers::Audio

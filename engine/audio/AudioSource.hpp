#pragma once
// Plays clips from a scene object into a mixer group. The settings here live on
// the game thread; the runtime's AudioMixer copies them to the audio thread at
// the end of every frame, and Play/PlayOneShot/Stop are sent the moment they
// are called (heard from the next rendered block).

#include "engine/core/Behaviour.hpp"

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;

class AudioSource : public Behaviour {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 8.0f;

    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    // Takes effect at the next Play; a playing clip carries on.
    void SetClip(std::shared_ptr<const AudioClip> value) { clip = std::move(value); }
    float Volume() const { return volume; }
    // Linear 0..1; applies to everything the source is playing, one-shots included.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    // Playback rate by resampling, 0.05..8: 2 plays an octave up in half the time.
    void SetPitch(float value);
    bool Loop() const { return loop; }
    // Read live: clearing it lets the playing clip run out at its end.
    void SetLoop(bool value);
    // Null routes to Master; a group of another mixer is treated as null.
    const AudioMixerGroup* OutputGroup() const { return group; }
    void SetOutputGroup(const AudioMixerGroup* value);

    // Starts the clip from its beginning, cutting a previous Play (not one-shots).
    // Needs the object active and the source enabled, like every other playback call.
    void Play();
    // Plays `clip` once on top of whatever this source already plays; volumeScale is 0..1.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    // Silences the clip and every one-shot of this source.
    void Stop();
    // True from Play/PlayOneShot until the last of its sounds ended or Stop.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    friend class AudioMixer;
    bool CanPlay() const;
    AudioMixer* Connect();
    void MarkDirty();

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    const AudioMixerGroup* group = nullptr;

    AudioMixer* mixer = nullptr; // set once registered
    int slot = -1;
    bool dirty = true;
    std::uint64_t lastPlay = 0; // command seq of the latest Play/PlayOneShot
    std::uint64_t lastStop = 0;
};

} // namespace Engine

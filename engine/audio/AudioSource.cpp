/*
 * Keeps a source's settings on the game thread and passes its playback calls to the mixer. The
 * first play registers the source for a slot; until then setters only store values. Play and stop
 * calls return command numbers, and IsPlaying compares the latest of each before it asks the
 * mixer.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

// Lists the slot only when the flag turns on, so several setters in one frame cost one entry. An
// unregistered source just stays dirty, and Register lists it.
void AudioSource::MarkDirty() {
    if (!dirty && mixer) {
        mixer->NoteDirty(slot);
    }
    dirty = true;
}

AudioSource::~AudioSource() {
    if (mixer) {
        mixer->Unregister(*this);
    }
}

void AudioSource::SetVolume(float value) {
    if (std::isfinite(value)) {
        volume = std::clamp(value, 0.0f, 1.0f);
        MarkDirty();
    }
}

void AudioSource::SetPitch(float value) {
    if (std::isfinite(value)) {
        pitch = std::clamp(value, kMinPitch, kMaxPitch);
        MarkDirty();
    }
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    MarkDirty();
}

void AudioSource::SetOutputGroup(const AudioMixerGroup* value) {
    group = value;
    MarkDirty();
}

bool AudioSource::CanPlay() const {
    if (IsDestroyed() || !Enabled() || !Owner().ActiveInHierarchy()) {
        Log::Warning("AudioSource: cannot play a disabled source on '" + Owner().Name() + "'");
        return false;
    }
    return true;
}

AudioMixer* AudioSource::Connect() {
    if (!mixer) {
        GetRuntime().Get<AudioMixer>().Register(*this);
    }
    return mixer;
}

void AudioSource::Play() {
    if (!CanPlay()) {
        return;
    }
    if (AudioMixer* m = Connect()) {
        // A result of 0 means there was nothing to play, so lastPlay keeps pointing at the earlier
        // sound.
        if (const std::uint64_t seq = m->SendPlay(*this, clip, true, 1.0f)) {
            lastPlay = seq;
        }
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!CanPlay()) {
        return;
    }
    if (AudioMixer* m = Connect()) {
        const float scale = std::isfinite(volumeScale) ? std::clamp(volumeScale, 0.0f, 1.0f) : 0.0f;
        if (const std::uint64_t seq = m->SendPlay(*this, std::move(oneShot), false, scale)) {
            lastPlay = seq;
        }
    }
}

void AudioSource::Stop() {
    if (mixer) {
        lastStop = mixer->SendStop(*this);
    }
}

bool AudioSource::IsPlaying() const {
    // After a play numbered 5 and a stop numbered 6 this is false at once, before the audio thread
    // has seen either; a new play numbered 7 makes it true again.
    if (!mixer || lastPlay == 0 || lastStop > lastPlay) {
        return false;
    }
    return mixer->SlotPlaying(slot, lastPlay);
}

} // namespace Engine

#include "content/audio/GameAudio.hpp"

#include "content/audio/GameSounds.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/audio/ScriptableAudio.hpp"

namespace Vond::Content {

using Vond::Managers::Audio::AudioData;

namespace {

AudioData Entry(const GameSounds& sounds, AudioID id, float volume) {
    AudioData data;
    data.audioName = std::string(AudioIDName(id));
    if (GameSounds::IsLoop(id)) {
        data.OnDemand = sounds.Loop(id);
    } else {
        data.clip = sounds.Get(id);
    }
    data.Volume = volume;
    return data;
}

} // namespace

std::shared_ptr<Vond::Managers::Audio::ScriptableAudio> MakeGameAudioTable(const GameSounds& sounds) {
    auto table = std::make_shared<Vond::Managers::Audio::ScriptableAudio>();
    auto& entries = table->audioData;
    entries.reserve(kAudioIDCount);
    for (int i = 0; i < kAudioIDCount; ++i) {
        auto id = static_cast<AudioID>(i);
        // Every clip is made at the loudness it is heard at (see GameSounds).
        const float volume = 1.0f;
        entries.push_back(Entry(sounds, id, volume));
    }
    // One bed plays from start-up for the whole run: the menu loop, switched to
    // a match loop while a match runs (AudioManager); the low-pass muffles it
    // outside play.
    entries[static_cast<std::size_t>(AudioID::MenuMusic)].isMusic = true;
    // Coins picked up in a quick run climb up to a fifth.
    AudioData& collect = entries[static_cast<std::size_t>(AudioID::Collect)];
    collect.PitchIncreaseMode = true;
    collect.MinPitch = 1.0f;
    collect.MaxPitch = 1.5f;
    collect.PitchIncrementValue = 0.1f;
    return table;
}

void InstallGameAudio(Vond::Managers::AudioManager& audio) {
    audio.ScriptableAudio = MakeGameAudioTable(GameSounds::Shared());
}

} // namespace Vond::Content

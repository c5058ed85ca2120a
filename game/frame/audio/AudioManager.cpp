#include "game/frame/audio/AudioManager.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vond::Managers {

using Events::Listener;

namespace {
constexpr std::string_view kSoundVolume = "SoundVolume";
constexpr std::string_view kMusicVolume = "MusicVolume";
constexpr std::string_view kMusicLowpass = "MusicLowpass";
} // namespace

Engine::AudioMixer& AudioManager::Mixer() {
    return GetRuntime().Get<Engine::AudioMixer>();
}

void AudioManager::Initialize() {
    if (!isInitialized) {
        isInitialized = true;
        CreateSources();
    }
    ApplySettingsVolumes();
    SetMusicLowpass(kLowpassClosedHz);

    auto* bus = MainManager::Instance()->GetEventManager();
    if (!bus) {
        return;
    }
    bus->Register(EventTypes::LevelStart, Listener::Of<&AudioManager::LevelStart>(this));
    bus->Register(EventTypes::LevelFail, Listener::Of<&AudioManager::MatchOver>(this));
    bus->Register(EventTypes::LevelSuccess, Listener::Of<&AudioManager::MatchOver>(this));
    bus->Register(EventTypes::OnRestartClick, Listener::Of<&AudioManager::MatchOver>(this));
    bus->Register(EventTypes::LevelLoaded, Listener::Of<&AudioManager::LevelLoaded>(this));
    bus->Register(EventTypes::OnPause, Listener::Of<&AudioManager::OnPause>(this));
    bus->Register(EventTypes::OnResume, Listener::Of<&AudioManager::OnResume>(this));
    bus->Register(EventTypes::ADSOpen, Listener::Of<&AudioManager::AdsOpen>(this));
    bus->Register(EventTypes::ADSClose, Listener::Of<&AudioManager::AdsClose>(this));
}

void AudioManager::CreateSources() {
    if (!scriptableAudio) {
        Engine::Log::Warning("AudioManager: no audio table; the game plays no sound");
        return;
    }
    auto& table = scriptableAudio->audioData;
    if (table.size() < static_cast<std::size_t>(kAudioIDCount)) {
        Engine::Log::Error("AudioManager: the audio table has " + std::to_string(table.size()) +
                           " entries, " + std::to_string(kAudioIDCount) +
                           " needed; the missing ids stay silent");
    }
    Engine::AudioMixer& mixer = Mixer();
    const Engine::AudioMixerGroup* sound = soundMixerGroup ? soundMixerGroup : mixer.FindGroup("Sound");
    const Engine::AudioMixerGroup* music = musicMixerGroup ? musicMixerGroup : mixer.FindGroup("Music");
    float now = GetRuntime().GetTime().GameTime();
    for (int i = 0; i < kAudioIDCount && i < static_cast<int>(table.size()); ++i) {
        Audio::AudioData& entry = table[static_cast<std::size_t>(i)];
        soundDict[static_cast<AudioID>(i)] = &entry;
        auto& source = Owner().AddComponent<Engine::AudioSource>();
        entry.Initialize(source, now);
        source.SetClip(entry.clip);
        if (entry.isMusic) {
            source.SetOutputGroup(music);
            source.SetLoop(true);
            source.Play();
            if (!bed) {
                bed = &entry;
                currentMusic = static_cast<AudioID>(i);
            }
        } else {
            source.SetOutputGroup(sound);
        }
    }
}

const Audio::AudioData* AudioManager::Entry(AudioID id) const {
    auto it = soundDict.find(id);
    return it == soundDict.end() ? nullptr : it->second;
}

void AudioManager::PlayAudio(AudioID audioEnum) {
    auto it = soundDict.find(audioEnum);
    if (it == soundDict.end() || !it->second->source) {
        Engine::Log::Error("AudioManager: no sound for id " + std::to_string(static_cast<int>(audioEnum)));
        return;
    }
    it->second->PlaySound(GetRuntime().GetTime().GameTime());
    if (audioEnum == AudioID::WhistleLong || audioEnum == AudioID::WhistleShort ||
        audioEnum == AudioID::WhistleFinish) {
        if (const auto& clip = it->second->clip) {
            Duck(clip->Length());
        }
    }
}

void AudioManager::PlayMusic(AudioID id) {
    const Audio::AudioData* entry = Entry(id);
    Engine::AudioSource* source = bed ? bed->source.Get() : nullptr;
    if (!entry || !source || !entry->clip) {
        return;
    }
    if (currentMusic == id && source->IsPlaying()) {
        return;
    }
    currentMusic = id;
    source->SetClip(entry->clip);
    source->Play();
}

void AudioManager::Duck(float seconds) {
    duckEnd = GetRuntime().GetTime().UnscaledTimeD() + seconds;
    ApplyDuck(kDuckGain);
}

void AudioManager::ApplyDuck(float gain) {
    for (auto& [id, entry] : soundDict) {
        const bool call = id >= AudioID::Girl1 && id <= AudioID::Girl12;
        if ((call || entry == bed) && entry->source) {
            entry->source->SetVolume(entry->volume * gain);
        }
    }
}

void AudioManager::Update() {
    if (duckEnd < 0.0) {
        return;
    }
    const double past = GetRuntime().GetTime().UnscaledTimeD() - duckEnd;
    if (past < 0.0) {
        return;
    }
    const float back = std::min(1.0f, static_cast<float>(past) / kDuckReleaseSeconds);
    ApplyDuck(kDuckGain + (1.0f - kDuckGain) * back);
    if (back >= 1.0f) {
        duckEnd = -1.0;
    }
}

void AudioManager::SetNow(Engine::Tween& fade, std::string_view parameter, float value) {
    fade.Kill();
    Mixer().SetFloat(parameter, value);
}

void AudioManager::Fade(Engine::Tween& fade, std::string_view parameter, float value, float seconds) {
    fade.Kill();
    if (!std::isfinite(value)) {
        return;
    }
    if (!(seconds > 0.0f)) {
        Mixer().SetFloat(parameter, value);
        return;
    }
    std::string name(parameter);
    Engine::AudioMixer* mixer = &Mixer();
    fade = Engine::Tweens::Float(
               GetRuntime(), [mixer, name] { return mixer->GetFloat(name).value_or(0.0f); },
               [mixer, name](float v) { mixer->SetFloat(name, v); }, value, seconds)
               .SetUpdate(Engine::TweenUpdate::Unscaled)
               .LinkTo(Owner());
}

void AudioManager::SetSoundVolume(float db) {
    SetNow(soundTween, kSoundVolume, db);
}
void AudioManager::SetMusicVolume(float db) {
    SetNow(musicTween, kMusicVolume, db);
}
void AudioManager::SetMusicLowpass(float cutoffHz) {
    SetNow(musicLowpassTween, kMusicLowpass, cutoffHz);
}
void AudioManager::SetSoundVolume(float db, float seconds) {
    Fade(soundTween, kSoundVolume, db, seconds);
}
void AudioManager::SetMusicVolume(float db, float seconds) {
    Fade(musicTween, kMusicVolume, db, seconds);
}
void AudioManager::SetMusicLowpass(float cutoffHz, float seconds) {
    Fade(musicLowpassTween, kMusicLowpass, cutoffHz, seconds);
}

void AudioManager::ApplySettingsVolumes() {
    // No settings asset means nothing was switched off.
    const SettingsManager* settings = MainManager::Instance()->GetSettingsManager();
    SetSoundVolume(!settings || settings->SoundFx() ? kOnDb : kOffDb);
    SetMusicVolume(!settings || settings->Music() ? kOnDb : kOffDb);
}

void AudioManager::LevelStart() {
    SetMusicLowpass(kLowpassOpenHz, kLowpassFadeSeconds);
    isStarted = true;
    constexpr int kMatchLoops = static_cast<int>(AudioID::Music3) - static_cast<int>(AudioID::Music1) + 1;
    PlayMusic(static_cast<AudioID>(static_cast<int>(AudioID::Music1) + matchesStarted % kMatchLoops));
    ++matchesStarted;
}

void AudioManager::MusicFreqLow() {
    SetMusicLowpass(kLowpassClosedHz, kLowpassFadeSeconds);
}

void AudioManager::MatchOver() {
    MusicFreqLow();
    PlayMusic(AudioID::MenuMusic);
}

void AudioManager::LevelLoaded(const Events::LevelLoadedArgs* /*args*/) {
    isStarted = false;
}

void AudioManager::OnPause() {
    if (isStarted) {
        MusicFreqLow();
    }
}

void AudioManager::OnResume() {
    if (isStarted) {
        SetMusicLowpass(kLowpassOpenHz, kLowpassFadeSeconds);
    }
}

void AudioManager::AdsOpen() {
    Engine::Log::Info("ADSOpen");
    SetSoundVolume(kOffDb);
    SetMusicVolume(kOffDb);
}

void AudioManager::AdsClose() {
    Engine::Log::Info("ADSClose");
    ApplySettingsVolumes();
}

void AudioManager::OnDestroy() {
    // A fade must not outlive the manager whose settings it carries out.
    soundTween.Kill();
    musicTween.Kill();
    musicLowpassTween.Kill();
}

} // namespace Vond::Managers

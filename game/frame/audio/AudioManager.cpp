/*
 * Plays sounds by id and keeps a music loop going on two sources that swap roles, so a new loop
 * can fade in over the old one. Initialize makes the sources and subscribes to game events, which
 * then choose the loop and move the mixer's volumes and low-pass. Crossfades and the dip under
 * whistles act on source volumes, while settings and the low-pass act on mixer parameters, so
 * neither overwrites the other. Update has to keep running for a pending loop, a dip or a
 * crossfade to complete.
 */
#include "game/frame/audio/AudioManager.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/OnDemandClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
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
    // Sources are made on the first call only; a later call still sets the volumes and the
    // low-pass again.
    if (!isInitialized) {
        isInitialized = true;
        // Must be set before CreateSources, which can start music through PlayMusic and so reads
        // the crossfade time.
        mix = MixData ? *MixData : Audio::AudioMixData::Shipped();
        CreateSources();
    }
    ApplySettingsVolumes();
    SetMusicLowpass(kLowpassClosedHz);

    auto* bus = MainManager::Instance()->GetEventManager();
    // Without an event manager the sources and volumes are ready and PlayAudio works; only the
    // reactions to events are missing.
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
    if (!ScriptableAudio) {
        Engine::Log::Warning("AudioManager: no audio table; the game plays no sound");
        return;
    }
    auto& table = ScriptableAudio->audioData;
    if (table.size() < static_cast<std::size_t>(kAudioIDCount)) {
        Engine::Log::Error("AudioManager: the audio table has " + std::to_string(table.size()) +
                           " entries, " + std::to_string(kAudioIDCount) +
                           " needed; the missing ids stay silent");
    }
    Engine::AudioMixer& mixer = Mixer();
    // A group assigned to the manager wins over the one looked up by name.
    const Engine::AudioMixerGroup* sound = SoundMixerGroup ? SoundMixerGroup : mixer.FindGroup("Sound");
    const Engine::AudioMixerGroup* music = MusicMixerGroup ? MusicMixerGroup : mixer.FindGroup("Music");
    float now = GetRuntime().GetTime().GameTime();
    // Stops at the shorter of the two, so a short table still gives sources to the ids it has, and
    // extra entries are ignored.
    for (int i = 0; i < kAudioIDCount && i < static_cast<int>(table.size()); ++i) {
        Audio::AudioData& entry = table[static_cast<std::size_t>(i)];
        // Keeps a pointer into the table's vector, so entries must not be added or removed after
        // this.
        soundDict[static_cast<AudioID>(i)] = &entry;
        auto& source = Owner().AddComponent<Engine::AudioSource>();
        entry.Initialize(source, now);
        source.SetClip(entry.clip);
        if (entry.isMusic) {
            source.SetOutputGroup(music);
            source.SetLoop(true);
            // The first music entry supplies one of the two music sources, and its Volume becomes
            // the level for whichever loop plays on them. The second source starts silent, waiting
            // for the first switch.
            if (!bed) {
                bed = &entry;
                currentMusic = static_cast<AudioID>(i);
                auto& second = Owner().AddComponent<Engine::AudioSource>();
                second.SetOutputGroup(music);
                second.SetLoop(true);
                second.SetVolume(0.0f);
                beds[0] = Engine::Ref<Engine::AudioSource>(source);
                beds[1] = Engine::Ref<Engine::AudioSource>(second);
            }
            // With background loading off, the loop is made here and start-up waits for it.
            if (entry.OnDemand && !GetRuntime().Application().backgroundLoading) {
                source.SetClip(entry.OnDemand->Get());
            }
            if (source.Clip()) {
                source.Play();
            } else if (entry.OnDemand) {
                PlayMusic(static_cast<AudioID>(i)); // starts once made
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

// Plays one sound on top of those already sounding. A whistle also lowers the music and the Girl
// calls for the length of its clip.
void AudioManager::PlayAudio(AudioID audioEnum) {
    auto it = soundDict.find(audioEnum);
    if (it == soundDict.end() || !it->second->Source) {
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

const Engine::AudioSource* AudioManager::MusicSource() const {
    return beds[activeBed].Get();
}

// Loads the wanted loop on the idle source, swaps the two roles and lets ApplyVolumes carry the
// crossfade. A loop that is not ready yet is remembered in pendingMusic, and Update asks again.
void AudioManager::PlayMusic(AudioID id) {
    const Audio::AudioData* entry = Entry(id);
    Engine::AudioSource* playing = beds[activeBed].Get();
    Engine::AudioSource* next = beds[1 - activeBed].Get();
    if (!entry || !playing || !next || (!entry->clip && !entry->OnDemand)) {
        return;
    }
    // Asking for the loop that already plays also cancels a switch still waiting for its clip, so
    // the latest request wins.
    if (currentMusic == id && playing->IsPlaying()) {
        pendingMusic.reset();
        return;
    }
    std::shared_ptr<const Engine::AudioClip> clip = entry->clip;
    if (!clip) {
        clip = GetRuntime().Application().backgroundLoading ? entry->OnDemand->Request()
                                                            : entry->OnDemand->Get();
    }
    if (!clip) {
        // Still being made on its own thread (some tens of ms): the music switches a moment late
        // rather than the frame waiting for it.
        pendingMusic = id;
        return;
    }
    pendingMusic.reset();
    const double now = GetRuntime().GetTime().UnscaledTimeD();
    // A switch during a crossfade cuts the loop that was already on its way
    // out, and the one that was coming in leaves from where it had got to.
    const float leaving = fadeStart >= 0.0 ? std::sin(FadeNow(now) * std::numbers::pi_v<float> / 2.0f) : 1.0f;
    // During an unfinished crossfade this source still plays the older loop, so it is stopped
    // before it takes a new clip.
    next->Stop();
    currentMusic = id;
    activeBed = 1 - activeBed;
    next->SetClip(std::move(clip));
    // With nothing playing there is nothing to fade from, so the new loop starts at full level.
    if (mix.CrossfadeSeconds > 0.0f && playing->IsPlaying()) {
        fadeStart = now;
        // If the last crossfade was halfway, the loop had reached sin(45°), about 0.71, and now
        // fades down from there instead of jumping to 1 first.
        fadeOutFrom = leaving;
    } else {
        playing->Stop();
        playing->SetClip(nullptr); // a loop made on demand is freed when nothing holds it
        fadeStart = -1.0;
    }
    // Comes before Play so that a loop fading in starts at volume 0 and not at the level the
    // source last had.
    ApplyVolumes(now);
    next->Play();
}

// A new call replaces the end time of the one before, even with an earlier one. Unscaled time
// keeps the dip at its real length when game time is slowed or stopped.
void AudioManager::Duck(float seconds) {
    const double now = GetRuntime().GetTime().UnscaledTimeD();
    duckEnd = now + seconds;
    ApplyVolumes(now);
}

// Gives the gain for the dip: DuckGain until duckEnd, then a straight climb back to 1. With a gain
// of 0.4 and a release of 0.5 s, 0.25 s past the end gives 0.4 + 0.6 x 0.5 = 0.7.
float AudioManager::DuckNow(double now) {
    if (duckEnd < 0.0) {
        return 1.0f;
    }
    const double past = now - duckEnd;
    if (past < 0.0) {
        return mix.DuckGain;
    }
    const float back = mix.DuckReleaseSeconds > 0.0f
                           ? std::min(1.0f, static_cast<float>(past) / mix.DuckReleaseSeconds)
                           : 1.0f;
    if (back >= 1.0f) {
        // Marks the dip as over, which lets Update go idle; the caller still applies the full gain
        // returned below.
        duckEnd = -1.0;
    }
    return mix.DuckGain + (1.0f - mix.DuckGain) * back;
}

float AudioManager::FadeNow(double now) const {
    if (fadeStart < 0.0 || !(mix.CrossfadeSeconds > 0.0f)) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(now - fadeStart) / mix.CrossfadeSeconds, 0.0f, 1.0f);
}

void AudioManager::ApplyVolumes(double now) {
    const float duck = DuckNow(now);
    for (auto& [id, entry] : soundDict) {
        // Relies on Girl1 to Girl12 being consecutive ids. Other effects keep their level, so the
        // whistle that caused the dip is not lowered itself.
        if (id >= AudioID::Girl1 && id <= AudioID::Girl12 && entry->Source) {
            entry->Source->SetVolume(entry->Volume * duck);
        }
    }
    if (!bed) {
        return;
    }
    // Equal power: halfway through, the two loops together are as loud as one.
    const bool fading = fadeStart >= 0.0;
    // A quarter of the way in, the angle is 22.5°: the new loop is at 0.38 and the old at 0.92,
    // and their squares still add up to 1.
    const float angle = FadeNow(now) * std::numbers::pi_v<float> / 2.0f;
    if (Engine::AudioSource* in = beds[activeBed].Get()) {
        in->SetVolume(bed->Volume * duck * (fading ? std::sin(angle) : 1.0f));
    }
    if (Engine::AudioSource* out = beds[1 - activeBed].Get()) {
        out->SetVolume(fading ? bed->Volume * duck * fadeOutFrom * std::cos(angle) : 0.0f);
        // The old loop is silent by now, so its source is stopped and lets go of the clip, ready
        // to be the idle one for the next switch.
        if (fading && FadeNow(now) >= 1.0f) {
            out->Stop();
            out->SetClip(nullptr);
            fadeStart = -1.0;
        }
    }
}

void AudioManager::Update() {
    // Retried on each update until the clip exists. The id is passed by value, so PlayMusic can
    // clear pendingMusic while using it.
    if (pendingMusic) {
        PlayMusic(*pendingMusic);
    }
    // Volumes are left alone while neither a dip nor a crossfade is running.
    if (duckEnd < 0.0 && fadeStart < 0.0) {
        return;
    }
    ApplyVolumes(GetRuntime().GetTime().UnscaledTimeD());
}

void AudioManager::SetNow(Engine::Tween& fade, std::string_view parameter, float value) {
    // A fade still running on this parameter would overwrite the new value on its next step.
    fade.Kill();
    Mixer().SetFloat(parameter, value);
}

void AudioManager::Fade(Engine::Tween& fade, std::string_view parameter, float value, float seconds) {
    fade.Kill();
    // A target that is not finite cannot be faded to; the earlier fade is stopped and the
    // parameter stays where it was.
    if (!std::isfinite(value)) {
        return;
    }
    // Written this way round so that NaN, like zero or a negative time, sets the value at once.
    if (!(seconds > 0.0f)) {
        Mixer().SetFloat(parameter, value);
        return;
    }
    // The callbacks outlive this call, so they carry their own copy of the name instead of the
    // caller's view.
    std::string name(parameter);
    Engine::AudioMixer* mixer = &Mixer();
    // The start value is read from the mixer, so a fade that replaces another goes on from where
    // that one stopped. Unscaled time lets the low-pass close while the game is paused.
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
    // Goes through SetNow, so it also ends a volume fade in progress.
    SetSoundVolume(!settings || settings->SoundFx() ? kOnDb : kOffDb);
    SetMusicVolume(!settings || settings->Music() ? kOnDb : kOffDb);
}

void AudioManager::LevelStart() {
    SetMusicLowpass(kLowpassOpenHz, kLowpassFadeSeconds);
    isStarted = true;
    constexpr int kMatchLoops = static_cast<int>(AudioID::Music3) - static_cast<int>(AudioID::Music1) + 1;
    // Takes the match loops in turn: kMatchLoops is 25 - 23 + 1 = 3, so counts 0, 1, 2, 3 give
    // Music1, Music2, Music3 and Music1 again.
    PlayMusic(static_cast<AudioID>(static_cast<int>(AudioID::Music1) + matchesStarted % kMatchLoops));
    ++matchesStarted;
}

void AudioManager::MusicFreqLow() {
    SetMusicLowpass(kLowpassClosedHz, kLowpassFadeSeconds);
}

// Shared by failure, success and restart. isStarted is not touched here; it is cleared when the
// next level has loaded.
void AudioManager::MatchOver() {
    MusicFreqLow();
    PlayMusic(AudioID::MenuMusic);
}

void AudioManager::LevelLoaded(const Events::LevelLoadedArgs* /*args*/) {
    isStarted = false;
}

void AudioManager::OnPause() {
    // Before a level starts, pausing and resuming leave the low-pass as it is, so closing a menu
    // does not open it.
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
    // Mutes both groups at once instead of fading, so nothing of the game is heard over the start
    // of the ad.
    SetSoundVolume(kOffDb);
    SetMusicVolume(kOffDb);
}

void AudioManager::AdsClose() {
    Engine::Log::Info("ADSClose");
    // Goes back to the settings and not to the earlier levels, so sound or music the player
    // switched off stays off.
    ApplySettingsVolumes();
}

void AudioManager::OnDestroy() {
    // A fade must not outlive the manager whose settings it carries out.
    soundTween.Kill();
    musicTween.Kill();
    musicLowpassTween.Kill();
}

} // namespace Vond::Managers

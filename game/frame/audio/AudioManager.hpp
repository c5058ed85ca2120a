#pragma once
// Every sound of the game: one audio source per AudioID entry, the sound and
// music groups whose volumes follow the player's settings, and a low-pass on
// the music that is closed (muffled) while no match runs and opens in play.
// The music bed crosses from one loop to the next on two sources, and a
// whistle ducks the bed and the calls; both follow the mix's tuning
// (AudioMixData, assets/audio/AudioMixData.json).
// Volumes are in dB (0 full, -80 silent), the cut-off in Hz, fades in seconds
// of real time, so a paused game (time scale 0) still fades.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/frame/audio/AudioID.hpp"
#include "game/frame/audio/AudioMixData.hpp"
#include "game/frame/audio/ScriptableAudio.hpp"
#include "game/frame/events/EventArgs.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
} // namespace Engine

namespace Vond::Managers {

class AudioManager : public Engine::Behaviour {
public:
    static constexpr float kOnDb = 0.0f;
    static constexpr float kOffDb = -80.0f;
    static constexpr float kLowpassOpenHz = 5000.0f;
    // Muffled, not gone: a phone's speaker plays little under 500 Hz, so a
    // lower cut-off would leave the menus and the pause in silence.
    static constexpr float kLowpassClosedHz = 1200.0f;
    static constexpr float kLowpassFadeSeconds = 1.0f;

    // Editor data. Null groups mean the runtime mixer's "Sound" and "Music";
    // no mix data means the shipped file's.
    std::shared_ptr<Audio::ScriptableAudio> ScriptableAudio;
    std::shared_ptr<const Audio::AudioMixData> MixData;
    AudioID TestAudioId = AudioID::Ball1;
    const Engine::AudioMixerGroup* SoundMixerGroup = nullptr;
    const Engine::AudioMixerGroup* MusicMixerGroup = nullptr;

    // Hub start-up. The sources are made the first time only; every call
    // re-applies the volumes and the closed low-pass and registers the listeners.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    // An id outside the table, or one without a source, logs an error and plays nothing.
    void PlayAudio(AudioID audioEnum);
    void PlayTestAudio() { PlayAudio(TestAudioId); }
    // The entry of an id once the sources exist; none before, or outside the table.
    const Audio::AudioData* Entry(AudioID id) const;
    bool IsStarted() const { return isStarted; }
    // What the music bed plays: MenuMusic outside a match, and in a match
    // Music1, Music2, Music3 in turn, one loop per match.
    AudioID CurrentMusic() const { return currentMusic; }
    // The source playing CurrentMusic(); while the bed crosses to a new loop,
    // the one fading in. None before the sources exist.
    const Engine::AudioSource* MusicSource() const;
    // True while the previous loop still fades out under the new one.
    bool IsCrossfading() const { return fadeStart >= 0.0; }
    // The tuning in use since Initialize.
    const Audio::AudioMixData& Mix() const { return mix; }

    // At once, cancelling a running fade of that parameter where it stands.
    void SetSoundVolume(float db);
    void SetMusicVolume(float db);
    void SetMusicLowpass(float cutoffHz);
    // From the parameter's current value to the target over `seconds` of real
    // time; replaces a running fade of the same parameter.
    void SetSoundVolume(float db, float seconds);
    void SetMusicVolume(float db, float seconds);
    void SetMusicLowpass(float cutoffHz, float seconds);
    // The settings' names for the two volume fades.
    void FadeSoundVolume(float db, float seconds) { SetSoundVolume(db, seconds); }
    void FadeMusicVolume(float db, float seconds) { SetMusicVolume(db, seconds); }

    // Bus listeners.
    void LevelStart();
    void MusicFreqLow();
    // A match ended or restarts: the low-pass closes and the menu music comes back.
    void MatchOver();
    void LevelLoaded(const Events::LevelLoadedArgs* args);
    void OnPause();
    void OnResume();
    void AdsOpen();
    void AdsClose();

    void Update() override;
    void OnDestroy() override;

private:
    Engine::AudioMixer& Mixer();
    void CreateSources();
    void SetNow(Engine::Tween& fade, std::string_view parameter, float value);
    void Fade(Engine::Tween& fade, std::string_view parameter, float value, float seconds);
    // 0 dB or -80 dB for each group, from the player's settings.
    void ApplySettingsVolumes();
    // The bed switches to the clip of `id`, from its start, crossing over
    // from the loop it played.
    void PlayMusic(AudioID id);
    void Duck(float seconds);
    // The duck's gain now, 0..1; clears the duck once it has let go.
    float DuckNow(double now);
    // Where the crossfade stands, 0..1 (1 when none runs).
    float FadeNow(double now) const;
    // Volumes of the calls and the two beds from the duck and the crossfade.
    void ApplyVolumes(double now);

    std::map<AudioID, Audio::AudioData*> soundDict;
    bool isInitialized = false;
    Engine::Tween soundTween;
    Engine::Tween musicTween;
    Engine::Tween musicLowpassTween;
    bool isStarted = false;
    AudioID currentMusic = AudioID::MenuMusic;
    // A loop asked for while it is still being made: Update starts it once it is ready.
    std::optional<AudioID> pendingMusic;
    int matchesStarted = 0;
    Audio::AudioData* bed = nullptr; // the table's music entry: its volume is the bed's
    // The entry's source and a second one beside it; beds[activeBed] plays
    // the current loop, the other is silent or fading out.
    Engine::Ref<Engine::AudioSource> beds[2];
    int activeBed = 0;
    double fadeStart = -1.0;  // real seconds the crossfade began; below 0 none runs
    float fadeOutFrom = 1.0f; // the outgoing bed's gain when the crossfade began
    double duckEnd = -1.0;    // real seconds the whistle ends; below 0 nothing is ducked
    Audio::AudioMixData mix;
};

} // namespace Vond::Managers

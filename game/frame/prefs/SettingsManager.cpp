/*
 * Keeps the three switches in memory and in the store together, and passes changes on: sound and
 * music as volume fades, vibration as an event. Initialize must run before the getters reflect the
 * saved choices.
 */
#include "game/frame/prefs/SettingsManager.hpp"

#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

namespace Vond::Managers {

namespace {
constexpr float kOnDb = 0.0f;
// As an amplitude, -80 dB is 10^(-80/20) = 0.0001 of full level, in effect silence.
constexpr float kOffDb = -80.0f;
constexpr float kFadeSeconds = 0.5f;
} // namespace

// A switch with no saved row reads as on. Only vibration is announced here; no volume is changed.
void SettingsManager::Initialize() {
    vibOn = SavedSettings::GetBool(SavedKeys::kVibration, true);
    soundFx = SavedSettings::GetBool(SavedKeys::kSoundFx, true);
    music = SavedSettings::GetBool(SavedKeys::kMusic, true);
    Events::EventRunner::ChangeVibMode(vibOn);
}

void SettingsManager::SetSoundFx(bool value) {
    SavedSettings::SetBool(SavedKeys::kSoundFx, value);
    soundFx = value;
    // Without an audio manager the choice is still saved and held; only the fade is skipped.
    if (auto* audio = MainManager::Instance()->GetAudioManager()) {
        audio->FadeSoundVolume(value ? kOnDb : kOffDb, kFadeSeconds);
    }
}

void SettingsManager::SetMusic(bool value) {
    SavedSettings::SetBool(SavedKeys::kMusic, value);
    music = value;
    if (auto* audio = MainManager::Instance()->GetAudioManager()) {
        audio->FadeMusicVolume(value ? kOnDb : kOffDb, kFadeSeconds);
    }
}

void SettingsManager::ChangeVib(bool newVib) {
    vibOn = newVib;
    SavedSettings::SetBool(SavedKeys::kVibration, vibOn);
    Events::EventRunner::ChangeVibMode(vibOn);
}

} // namespace Vond::Managers

#pragma once
// Sound and music. So far it takes its place on the bus at start-up and keeps
// the volume targets the settings ask for; no sound is played yet.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventArgs.hpp"

namespace Vond::Managers {

class AudioManager : public Engine::Behaviour {
public:
    void Initialize();

    void LevelStart() {}
    void MusicFreqLow() {}
    void LevelLoaded(const Events::LevelLoadedArgs*) {}
    void OnPause() {}
    void OnResume() {}
    void AdsOpen() {}
    void AdsClose() {}

    // Target volumes in dB (0 full, -80 silent), reached over `seconds` of real time.
    void FadeSoundVolume(float db, float seconds);
    void FadeMusicVolume(float db, float seconds);
    float SoundVolumeTarget() const { return soundTargetDb; }
    float MusicVolumeTarget() const { return musicTargetDb; }

private:
    float soundTargetDb = 0.0f;
    float musicTargetDb = 0.0f;
};

} // namespace Vond::Managers

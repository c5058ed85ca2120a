#include "game/frame/audio/AudioManager.hpp"

#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Managers {

using Events::Listener;

void AudioManager::Initialize() {
    auto* bus = MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::LevelStart, Listener::Of<&AudioManager::LevelStart>(this));
    bus->Register(EventTypes::LevelFail, Listener::Of<&AudioManager::MusicFreqLow>(this));
    bus->Register(EventTypes::LevelSuccess, Listener::Of<&AudioManager::MusicFreqLow>(this));
    bus->Register(EventTypes::LevelLoaded, Listener::Of<&AudioManager::LevelLoaded>(this));
    bus->Register(EventTypes::OnPause, Listener::Of<&AudioManager::OnPause>(this));
    bus->Register(EventTypes::OnResume, Listener::Of<&AudioManager::OnResume>(this));
    bus->Register(EventTypes::OnRestartClick, Listener::Of<&AudioManager::MusicFreqLow>(this));
    bus->Register(EventTypes::ADSOpen, Listener::Of<&AudioManager::AdsOpen>(this));
    bus->Register(EventTypes::ADSClose, Listener::Of<&AudioManager::AdsClose>(this));
}

void AudioManager::FadeSoundVolume(float db, float /*seconds*/) {
    soundTargetDb = db;
}
void AudioManager::FadeMusicVolume(float db, float /*seconds*/) {
    musicTargetDb = db;
}

} // namespace Vond::Managers

#include "game/ads/InterstitialSdkManager.hpp"

#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Ads {

using Vond::Managers::MainManager;
using Vond::Managers::Events::Listener;

void InterstitialSdkManager::Initialized() {
    auto* bus = MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::ShowRewardedVideo,
                  Listener::Of<&InterstitialSdkManager::ShowRewardedVideo>(this));
    bus->Register(EventTypes::BannerOpen, Listener::Of<&InterstitialSdkManager::BannerOpen>(this));
    bus->Register(EventTypes::LevelLoaded, Listener::Of<&InterstitialSdkManager::LevelLoaded>(this));
}

} // namespace Vond::Ads

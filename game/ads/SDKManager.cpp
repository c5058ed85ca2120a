/*
 * Subscribes this object to the level, player, enemy and advert events on the hub's bus. The
 * handlers it registers are empty, so an event that arrives here changes nothing. The hub and its
 * event manager must exist before Initialize is first called.
 */
#include "game/ads/SDKManager.hpp"

#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Managers {

using Vond::Managers::MainManager;
using Vond::Managers::Events::Listener;

void SDKManager::Initialize() {
    if (initialized) {
        return;
    }
    // Set before the registrations, so a repeated call, even one made while they run, returns
    // early and each handler is registered once per instance.
    initialized = true;
    auto* bus = MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::LevelStart, Listener::Of<&SDKManager::LogLevelStartEvent>(this));
    bus->Register(EventTypes::LevelFail, Listener::Of<&SDKManager::LogLevelFailEvent>(this));
    bus->Register(EventTypes::LevelSuccess, Listener::Of<&SDKManager::LogLevelCompleteEvent>(this));
    bus->Register(EventTypes::PlayerBallContact, Listener::Of<&SDKManager::PlayerBallContact>(this));
    bus->Register(EventTypes::PlayerDunk, Listener::Of<&SDKManager::PlayerDunk>(this));
    bus->Register(EventTypes::PlayerPartnerDunk, Listener::Of<&SDKManager::PlayerPartnerDunk>(this));
    bus->Register(EventTypes::PlayerPartnerBallContact,
                  Listener::Of<&SDKManager::PlayerPartnerBallContact>(this));
    bus->Register(EventTypes::EnemyScore, Listener::Of<&SDKManager::EnemyScore>(this));
    bus->Register(EventTypes::PlayerScore, Listener::Of<&SDKManager::PlayerScore>(this));
    bus->Register(EventTypes::InterstitialOpen, Listener::Of<&SDKManager::InterstitialOpen>(this));
}

} // namespace Vond::Managers

#include "game/frame/level/GameManager.hpp"

#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Managers {

using Events::Listener;

void GameManager::Initialize() {
    auto* bus = MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::LevelRestart, Listener::Of<&GameManager::LoadLevel>(this));
    bus->Register(EventTypes::LevelFinish, Listener::Of<&GameManager::LoadLevel>(this));
    bus->Register(EventTypes::LevelSuccess, Listener::Of<&GameManager::LevelSuccess>(this));
    bus->Register(EventTypes::LevelLoaded, Listener::Of<&GameManager::LevelLoaded>(this));
}

} // namespace Vond::Managers

#include "game/menus/MenuManager.hpp"

#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Managers::Menu {

using Vond::Managers::Events::Listener;

void MenuManager::Initialize() {
    if (initialized) {
        return;
    }
    initialized = true;
    auto* bus = MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::LevelStart, Listener::Of<&MenuManager::LevelStart>(this));
    bus->Register(EventTypes::LevelSuccess, Listener::Of<&MenuManager::LevelSuccess>(this));
    bus->Register(EventTypes::LevelFail, Listener::Of<&MenuManager::LevelFail>(this));
    bus->Register(EventTypes::LevelRestart, Listener::Of<&MenuManager::LevelRestart>(this));
    bus->Register(EventTypes::LevelFinish, Listener::Of<&MenuManager::LevelFinish>(this));
    bus->Register(EventTypes::LoadSceneStart, Listener::Of<&MenuManager::LoadingStart>(this));
    bus->Register(EventTypes::LoadSceneFinish, Listener::Of<&MenuManager::LoadingFinish>(this));
    bus->Register(EventTypes::LevelLoaded, Listener::Of<&MenuManager::LevelLoaded>(this));
}

} // namespace Vond::Managers::Menu

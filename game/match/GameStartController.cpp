#include "game/match/GameStartController.hpp"

#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void GameStartController::Initialize() {
    Vond::Managers::MainManager::Instance()->GetEventManager()->Register(
        EventTypes::LevelLoaded, Listener::Of<&GameStartController::LevelLoaded>(this));
}

} // namespace Vond::Dunewave

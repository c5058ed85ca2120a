/*
 * Shows the start screen when a level has loaded and turns the first click after that into one
 * LevelStart event.
 */
#include "game/match/GameStartController.hpp"

#include "engine/core/Object.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void GameStartController::Initialize() {
    Vond::Managers::MainManager::Instance()->GetEventManager()->Register(
        EventTypes::LevelLoaded, Listener::Of<&GameStartController::LevelLoaded>(this));
}

void GameStartController::LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs* /*args*/) {
    if (Engine::Object* screen = Tutorial.Get()) {
        screen->SetActive(true);
    }
    StartGame = false;
}

void GameStartController::StartClick() {
    if (StartGame) {
        return;
    }
    if (Engine::Object* screen = Tutorial.Get()) {
        screen->SetActive(false);
    }
    // Set before the event is raised, so a listener that calls StartClick again during LevelStart
    // returns at once instead of raising it twice.
    StartGame = true;
    Vond::Managers::Events::EventRunner::LevelStart();
}

} // namespace Vond::Dunewave

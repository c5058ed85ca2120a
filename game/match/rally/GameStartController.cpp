#include "game/match/rally/GameStartController.hpp"

#include "engine/core/Input.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/level/GameManager.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

namespace {

// Space is the gamepad's A button too; a steering key both starts the level
// and, held, runs the athlete once the match gives the player control.
constexpr Engine::Key kStartKeys[] = {
    Engine::Key::Space, Engine::Key::Return, Engine::Key::Left, Engine::Key::Right, Engine::Key::Up,
    Engine::Key::Down,  Engine::Key::W,      Engine::Key::A,    Engine::Key::S,     Engine::Key::D};

} // namespace

void GameStartController::Initialize() {
    auto* bus = Vond::Managers::MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::LevelLoaded, Listener::Of<&GameStartController::LevelLoaded>(this));
    bus->Register(EventTypes::LevelStart, Listener::Of<&GameStartController::LevelStarted>(this));
}

void GameStartController::LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs* /*args*/) {
    const auto* settings = Vond::Managers::MainManager::Instance()->GetEditorGameSettings();
    if (settings && settings->ControllerType == Vond::Managers::ControllerType::None) {
        // The level flow has started this level already, before this listener ran.
        LevelStarted();
        return;
    }
    if (Engine::Object* screen = Tutorial.Get()) {
        screen->SetActive(true);
    }
    StartGame = false;
}

void GameStartController::StartClick() {
    if (StartGame) {
        return;
    }
    LevelStarted(); // before the raise, so a listener that taps again starts nothing
    Vond::Managers::GameManager::StartLevel();
}

void GameStartController::LevelStarted() {
    if (Engine::Object* screen = Tutorial.Get()) {
        screen->SetActive(false);
    }
    StartGame = true;
}

void GameStartController::Update() {
    if (StartGame) {
        return;
    }
    const Engine::Object* screen = Tutorial.Get();
    if (!screen || !screen->ActiveInHierarchy() || !StartKeyPressed() || !ScreenInFront(*screen)) {
        return;
    }
    StartClick();
}

bool GameStartController::StartKeyPressed() const {
    const Engine::Input& input = GetRuntime().GetInput();
    for (Engine::Key key : kStartKeys) {
        if (input.GetKeyDown(key)) {
            return true;
        }
    }
    return false;
}

bool GameStartController::ScreenInFront(const Engine::Object& screen) const {
    const Engine::Screen& size = GetRuntime().GetScreen();
    const glm::vec2 centre(0.5f * static_cast<float>(size.width), 0.5f * static_cast<float>(size.height));
    return GetRuntime().Get<Engine::Ui::UiSystem>().IsFrontmostAt(screen, centre);
}

} // namespace Vond::Dunewave

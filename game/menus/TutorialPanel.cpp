/*
 * Shows or hides the control hint in answer to level events. Initialize subscribes to the event
 * bus and activates the hint that matches the controller type; after that the handlers only switch
 * the whole panel, through Appear or Hide.
 */
#include "game/menus/TutorialPanel.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/menus/MenuManager.hpp"

namespace Vond::Managers::Menu {

using Events::Listener;

void TutorialPanel::Initialize() {
    PanelManager::Initialize();
    MainManager* hub = MainManager::Instance();
    // Initialize may run again to pick another hint, but a second subscription would call each
    // handler twice per event.
    if (!listening) {
        listening = true;
        auto* bus = hub->GetEventManager();
        listeners.push_back(
            bus->Listen(EventTypes::LevelStart, Listener::Of<&TutorialPanel::LevelStart>(this)));
        listeners.push_back(bus->Listen(EventTypes::LevelFinish, Listener::Of<&TutorialPanel::Show>(this)));
        listeners.push_back(bus->Listen(EventTypes::LevelRestart, Listener::Of<&TutorialPanel::Show>(this)));
        listeners.push_back(
            bus->Listen(EventTypes::LevelLoaded, Listener::Of<&TutorialPanel::LevelLoaded>(this)));
    }

    const EditorGameSettings* settings = hub->GetEditorGameSettings();
    const int c = settings ? static_cast<int>(settings->ControllerType) : 0;
    // Type 2 selects index 1. Type 0, also used when there are no settings, gives -1, which
    // matches no index and turns every hint off.
    TutorialId = c - 1;
    for (std::size_t i = 0; i < TutorialPanels.size(); ++i) {
        if (Engine::Object* hint = TutorialPanels[i].Get()) {
            hint->SetActive(static_cast<int>(i) == TutorialId);
        }
    }
}

void TutorialPanel::LevelStart() {
    Hide();
}

void TutorialPanel::Show() {
    Appear();
}

void TutorialPanel::Hide() {
    // Stops the fade first, so it can't go on changing the alpha that is set to 0 below.
    StopFade();
    Owner().SetActive(false);
    if (Engine::Ui::CanvasGroup* group = Group()) {
        group->alpha = 0.0f;
    }
}

void TutorialPanel::LevelLoaded() {
    MenuManager* menus = MainManager::Instance()->GetMenuManager();
    if (menus && menus->MainMenuUp()) {
        Hide();
    } else {
        Show();
    }
}

} // namespace Vond::Managers::Menu

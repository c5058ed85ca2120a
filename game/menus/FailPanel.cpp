/*
 * Fills in the level number when the panel opens and turns its two buttons into a reload of the
 * level or a return to the main menu, raising ShowInterstitial first in both cases.
 */
#include "game/menus/FailPanel.hpp"

#include "game/frame/events/EventManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "game/menus/MenuManager.hpp"

#include <string>

namespace Vond::Managers::Menu {

void FailPanel::Appear(const Events::EventArgs* eventArgs) {
    PanelManager::Appear(eventArgs);
    if (auto* text = LevelText.Get()) {
        // The saved level counts from 0, so 0 reads "Level 1"; 1LL widens the sum so the largest
        // int cannot overflow.
        text->text =
            "Level " +
            std::to_string(SavedSettings::Store().GetInt(Vond::Managers::SavedKeys::kLevel, 0) + 1LL);
    }
}

void FailPanel::HandleRestartButton() {
    if (!IsShown()) {
        return; // a second press would restart twice
    }
    MainManager::Instance()->GetEventManager()->InvokeEvent(EventTypes::ShowInterstitial);
    Disappear();
    // False makes the closed circle raise LevelRestart, not LevelFinish.
    Events::EventRunner::LoadSceneStart(false);
}

void FailPanel::BackToMainMenuButton() {
    if (!IsShown()) {
        return;
    }
    MainManager* hub = MainManager::Instance();
    hub->GetEventManager()->InvokeEvent(EventTypes::ShowInterstitial);
    if (MenuManager* menus = hub->GetMenuManager()) {
        // ReturnToMainMenu hides the fail panel itself, so there is no Disappear here.
        menus->ReturnToMainMenu();
    }
}

} // namespace Vond::Managers::Menu

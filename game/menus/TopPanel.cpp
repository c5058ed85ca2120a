/*
 * Fills the top bar from the hub's currency manager and the saved settings. Coins are read again
 * at each update, while the level is written only when SetLevel runs.
 */
#include "game/menus/TopPanel.hpp"

#include "game/frame/currency/CurrencyManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/SettingsPanel.hpp"

#include <string>

namespace Vond::Managers::Menu {

using Vond::Managers::MainManager;

void TopPanel::Initialize() {
    SetGold();
    SetLevel();
}

void TopPanel::SetGold() {
    MainManager* hub = MainManager::Instance();
    auto* currencies = hub ? hub->GetCurrencyManager() : nullptr;
    // If the hub, its currency manager or currency 0 is absent, the text shows 0.
    const auto* coins = currencies ? currencies->Find(0) : nullptr;
    if (auto* text = GoldText.Get()) {
        text->text = std::to_string(coins ? coins->CurrencyAmount : 0);
    }
}

void TopPanel::SetLevel() {
    if (auto* text = LevelText.Get()) {
        text->text =
            "Level " +
            std::to_string(
                Vond::Managers::SavedSettings::Store().GetInt(Vond::Managers::SavedKeys::kLevel, 0) + 1LL);
    }
}

void TopPanel::OpenSettings() {
    MainManager* hub = MainManager::Instance();
    auto* menus = hub ? hub->GetMenuManager() : nullptr;
    auto* settings = menus ? menus->GetSettingsPanel() : nullptr;
    if (settings && menus->CanPause()) {
        settings->Open();
    }
}

void TopPanel::Update() {
    SetGold();
}

} // namespace Vond::Managers::Menu

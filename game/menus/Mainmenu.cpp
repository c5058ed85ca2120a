/*
 * Prepares the main menu when its scene starts and handles the coins spent and gained there. Start
 * clears old listeners and then calls Initialize, which loads the amounts before the widgets that
 * show them. Buy joins the balance check, the payment and the sound; SpendMoney does not check the
 * balance.
 */
#include "game/menus/Mainmenu.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/currency/CurrencyManager.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "game/menus/IInitializable.hpp"
#include "game/menus/TabMenu.hpp"
#include "game/menus/TopPanel.hpp"

namespace Vond::Managers::Menu {

using Vond::Managers::MainManager;

Mainmenu* Mainmenu::Instance() {
    if (!Engine::Runtime::HasCurrent()) {
        return nullptr;
    }
    return Engine::Runtime::Current().FindFirst<Mainmenu>();
}

void Mainmenu::Start() {
    if (MainManager* hub = MainManager::Instance()) {
        Vond::Managers::Events::EventArgs none;
        // Must come before Initialize, or listeners registered by the menu's own widgets could be
        // swept away too.
        hub->GetEventManager()->AutoUnregister(&none);
    }
    Initialize();
}

void Mainmenu::Initialize() {
    MainManager* hub = MainManager::Instance();
    if (auto* currencies = hub ? hub->GetCurrencyManager() : nullptr) {
        for (auto& currency : currencies->Currencies) {
            // A currency with no saved entry starts at 0.
            currency.CurrencyAmount = Vond::Managers::SavedSettings::Store().GetInt(currency.Key(), 0);
        }
    }
    if (TabMenu* tabs = tabMenu.Get()) {
        tabs->Initialize();
    }
    if (TopPanel* top = topPanel.Get()) {
        top->Initialize();
    }
    for (IInitializable* initializable : Owner().GetComponentsInChildren<IInitializable>(true)) {
        initializable->Initialize();
    }
}

bool Mainmenu::CheckMoney(int value) const {
    MainManager* hub = MainManager::Instance();
    auto* currencies = hub ? hub->GetCurrencyManager() : nullptr;
    const auto* coins = currencies ? currencies->Find(0) : nullptr;
    // Currency id 0 holds the coins. Without a currency manager nothing is affordable, not even a
    // price of 0.
    return coins && coins->CurrencyAmount >= value;
}

void Mainmenu::SpendMoney(int value) {
    Vond::Managers::Events::EventRunner::SpendCurrency(0, value, false);
    if (TopPanel* top = topPanel.Get()) {
        // The top bar is redrawn after the currency event, so that it does not show the balance
        // from before the payment.
        top->SetGold();
    }
}

bool Mainmenu::Buy(int value) {
    if (value < 0 || !CheckMoney(value)) {
        return false; // a negative price would pay the player
    }
    SpendMoney(value);
    // The sound is optional: the purchase still succeeds without a hub or an audio manager.
    if (auto* hub = GetRuntime().FindFirst<Vond::Managers::MainManager>(true)) {
        if (auto* audio = hub->GetAudioManager()) {
            audio->PlayAudio(AudioID::Buy);
        }
    }
    return true;
}

void Mainmenu::GainMoney() {
    Vond::Managers::Events::EventRunner::EarnCurrency(0, kGainMoneyAmount, false);
    if (TopPanel* top = topPanel.Get()) {
        top->SetGold();
    }
}

} // namespace Vond::Managers::Menu

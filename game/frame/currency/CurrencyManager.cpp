/*
 * Applies earn and spend events from the bus to the currency table, then raises CurrencyUpdate so
 * that listeners run after the change. Initialize needs the event manager to exist already, and
 * the table to be filled, because it numbers the entries present at that moment.
 */
#include "game/frame/currency/CurrencyManager.hpp"

#include "engine/core/Log.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Managers {

void CurrencyManager::Initialize() {
    auto* bus = MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::CurrencyEarned, Events::Listener::Of<&CurrencyManager::EarnMoney>(this));
    bus->Register(EventTypes::CurrencySpent, Events::Listener::Of<&CurrencyManager::SpendMoney>(this));
    for (std::size_t i = 0; i < Currencies.size(); ++i) {
        Currencies[i].Initialize(static_cast<int>(i));
    }
}

// The pointer leads into the vector, so it must not be kept across a change in the table's size.
Currencies::Currency* CurrencyManager::Find(int currencyId) {
    if (currencyId < 0 || static_cast<std::size_t>(currencyId) >= Currencies.size()) {
        return nullptr;
    }
    return &Currencies[static_cast<std::size_t>(currencyId)];
}

void CurrencyManager::EarnMoney(const Events::CurrencyArgs* args) {
    // An event without arguments is treated like an unknown id: it is logged, and no update is
    // raised.
    Currencies::Currency* c = args ? Find(args->CurrencyId) : nullptr;
    if (!c) {
        Engine::Log::Error("CurrencyEarned for an unknown currency ignored");
        return;
    }
    c->Earn(args->ChangeAmount);
    MainManager::Instance()->GetEventManager()->InvokeEvent(EventTypes::CurrencyUpdate);
}

void CurrencyManager::SpendMoney(const Events::CurrencyArgs* args) {
    Currencies::Currency* c = args ? Find(args->CurrencyId) : nullptr;
    if (!c) {
        Engine::Log::Error("CurrencySpent for an unknown currency ignored");
        return;
    }
    c->Spend(args->ChangeAmount);
    MainManager::Instance()->GetEventManager()->InvokeEvent(EventTypes::CurrencyUpdate);
}

} // namespace Vond::Managers

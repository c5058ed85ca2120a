/*
 * Turns plain function calls into raises on the bus that the hub holds. Records are built on the
 * stack and passed by address, which works because a raise runs its listeners before it returns; a
 * listener must not keep the pointer. Drag, hold and record-free events are passed on directly,
 * and only SpendCurrency can refuse to raise.
 */
#include "game/frame/events/EventRunner.hpp"

#include "game/frame/currency/CurrencyManager.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

namespace Vond::Managers::Events {

namespace {
// Dereferences both pointers unchecked, so the hub must exist and its Initialize must have created
// the bus before anything is raised here.
EventManager& Bus() {
    return *MainManager::Instance()->GetEventManager();
}
} // namespace

void EventRunner::LevelStart() {
    IntArgs args(SavedSettings::Store().GetInt(SavedKeys::kLevel, 0));
    Bus().InvokeEvent(EventTypes::LevelStart, &args);
}

void EventRunner::LevelFail() {
    Bus().InvokeEvent(EventTypes::LevelFail);
}
void EventRunner::LevelSuccess() {
    Bus().InvokeEvent(EventTypes::LevelSuccess);
}
void EventRunner::LevelRestart() {
    Bus().InvokeEvent(EventTypes::LevelRestart);
}
void EventRunner::LevelFinish() {
    Bus().InvokeEvent(EventTypes::LevelFinish);
}

void EventRunner::ChangeVibMode(bool vibModeOn) {
    BoolArgs args(vibModeOn);
    Bus().InvokeEvent(EventTypes::VibrationChange, &args);
}

void EventRunner::EarnCurrency(int currencyId, int amount, bool addIncrementally) {
    CurrencyArgs args(currencyId, amount, addIncrementally);
    Bus().InvokeEvent(EventTypes::CurrencyEarned, &args);
}

// A missing manager or an unknown currency id is refused like a short balance. Holding 50, a spend
// of 50 is raised and one of 51 is not. Nothing is subtracted here: the raise only tells the
// listeners the amount.
bool EventRunner::SpendCurrency(int currencyId, int amount, bool incremental) {
    CurrencyManager* manager = MainManager::Instance()->GetCurrencyManager();
    Currencies::Currency* currency = manager ? manager->Find(currencyId) : nullptr;
    if (!currency || currency->CurrencyAmount < amount) {
        return false;
    }
    CurrencyArgs args(currencyId, amount, incremental);
    Bus().InvokeEvent(EventTypes::CurrencySpent, &args);
    return true;
}

void EventRunner::LoadSceneStart(bool levelFinish) {
    BoolArgs args(levelFinish);
    Bus().InvokeEvent(EventTypes::LoadSceneStart, &args);
}

void EventRunner::LoadSceneFinish() {
    Bus().InvokeEvent(EventTypes::LoadSceneFinish);
}
void EventRunner::Stationary(const Vector3Args* args) {
    // Reaches only listeners added with RegisterOnStationary; those registered for OnStationary
    // through Register are not called.
    Bus().RunOnStationary(args);
}
void EventRunner::HoldStart(const Vector3Args* args) {
    Bus().InvokeEvent(EventTypes::OnHoldStart, args);
}
void EventRunner::HoldFinish(const Vector3Args* args) {
    Bus().InvokeEvent(EventTypes::OnHoldFinish, args);
}
void EventRunner::SelectedItem() {
    Bus().InvokeEvent(EventTypes::SelectedItem);
}

} // namespace Vond::Managers::Events

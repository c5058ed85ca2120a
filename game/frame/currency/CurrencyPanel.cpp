/*
 * Writes the saved amount of one currency into a label, first when Initialize runs and then on
 * each CurrencyUpdate.
 */
#include "game/frame/currency/CurrencyPanel.hpp"

#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <string>

namespace Vond::Managers {

using Vond::Managers::MainManager;
using Vond::Managers::Events::Listener;

void CurrencyPanel::Initialize() {
    UpdateCurrency();
    // The old registration is dropped before the bus is looked up, so it goes even when there is
    // no bus to listen to anew.
    listener.Reset();
    if (auto* bus = MainManager::Instance()->GetEventManager()) {
        listener = bus->Listen(EventTypes::CurrencyUpdate, Listener::Of<&CurrencyPanel::UpdateCurrency>(this),
                               OutoUnregister);
    }
}

void CurrencyPanel::UpdateCurrency(const Vond::Managers::Events::EventArgs* /*args*/) {
    if (auto* text = CurrencyText.Get()) {
        // A currency with nothing saved yet shows 0.
        const int amount =
            Vond::Managers::SavedSettings::Store().GetInt(SavedKeys::CurrencyKey(CurrencyID), 0);
        text->text = std::to_string(amount);
    }
}

} // namespace Vond::Managers

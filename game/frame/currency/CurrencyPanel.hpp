#pragma once
// A menu screen's read-out of one currency: shows the saved amount and again
// after every CurrencyUpdate. It reads the store rather than the currency
// table, so it also shows what direct Earn/Spend calls saved.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/ListenerHandle.hpp"

namespace Vond::Managers {

class CurrencyPanel : public Engine::Behaviour {
public:
    int CurrencyID = 0;
    Engine::Ref<Engine::Ui::Text> CurrencyText;
    // Register with automatic removal (swept at level restart and finish).
    bool OutoUnregister = false;

    // Shows the saved amount and starts listening; calling it again does not add
    // a second listener.
    void Initialize();
    void UpdateCurrency(const Vond::Managers::Events::EventArgs* args = nullptr);

private:
    // A panel that goes away takes its listener with it, whatever outoUnregister says.
    Events::ListenerHandle listener;
};

} // namespace Vond::Managers

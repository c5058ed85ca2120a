/*
 * Passes the panel's Purchase on to its buttons, skipping references that yield null.
 */
#include "game/customisation/upgrades/UpgradePanel.hpp"

#include "game/customisation/upgrades/UpgradeButton.hpp"

namespace Vond::Customisation {

void UpgradePanel::Initialize() {
    for (const Engine::Ref<UpgradeButton>& ref : UpgradeButtons) {
        if (UpgradeButton* button = ref.Get()) {
            // Assigned first, so SetButton runs with the payment in place.
            button->Purchase = Purchase;
            button->SetButton();
        }
    }
}

} // namespace Vond::Customisation

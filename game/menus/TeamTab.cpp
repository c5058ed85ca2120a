/*
 * Places the team page like a plain tab, then hands the upgrade panel its purchase callback before
 * initialising it. Without a main menu, a purchase returns false.
 */
#include "game/menus/TeamTab.hpp"

#include "game/customisation/upgrades/UpgradePanel.hpp"
#include "game/menus/Mainmenu.hpp"

namespace Vond::Managers::Menu {

void TeamTab::Initialize(glm::vec2 size) {
    Tab::Initialize(size);
    if (Customisation::UpgradePanel* panel = UpgradePanel.Get()) {
        panel->Purchase = [](int price) {
            Mainmenu* menu = Mainmenu::Instance();
            return menu && menu->Buy(price);
        };
        panel->Initialize();
    }
}

} // namespace Vond::Managers::Menu

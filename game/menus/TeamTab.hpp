#pragma once
// The team page of the main menu: the speed, power and accuracy upgrades,
// bought with the main menu's coins.

#include "engine/core/Ref.hpp"
#include "game/menus/Tab.hpp"

namespace Vond::Customisation {
class UpgradePanel;
}

namespace Vond::Managers::Menu {

class TeamTab : public Tab {
public:
    Engine::Ref<Customisation::UpgradePanel> UpgradePanel;

    // Places the page and fills the upgrade buttons, which pay through Mainmenu::Buy.
    void Initialize(glm::vec2 size) override;
};

} // namespace Vond::Managers::Menu

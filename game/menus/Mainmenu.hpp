#pragma once
// The root of the main-menu scene "GameMainMenu": before its first frame it
// sweeps the last match's listeners off the bus, re-reads the saved currency
// amounts, lays out the tabs and fills the top bar; menu purchases pay through Buy. One per menu
// scene; Instance() finds the one that is loaded.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"

namespace Vond::Managers::Menu {

class TabMenu;
class TopPanel;

class Mainmenu : public Engine::Behaviour {
public:
    Engine::Ref<TabMenu> tabMenu;
    Engine::Ref<TopPanel> topPanel;

    // The loaded main menu, or none.
    static Mainmenu* Instance();

    void Start() override;
    void Initialize();

    bool CheckMoney(int value) const;
    void SpendMoney(int value);
    // True, and the price paid, when the coins suffice; otherwise false and nothing changes.
    bool Buy(int value);
    // A developer's top-up: 30000 coins.
    void GainMoney();

    static constexpr int kGainMoneyAmount = 30000;
};

} // namespace Vond::Managers::Menu
